// Opens the lesson book in headless Chromium, driven by puppeteer-core, and
// says what is amiss, one line each, and fails; nothing where all is well:
//
//   node look.mjs BOOK [LESSON...]
//
// BOOK is the book's folder; the LESSONs given are the pages it opens, or
// else every page that the index lists. CHROMIUM names the browser. For the
// index: its steps in order, those that the lecture does not name last, each
// entry with what it teaches. For each page: its title, the index's; its
// parts, its links to the pages before and after it in the index, stepping
// through its run with the arrow keys and by clicking (the line, its source
// line and its mark lit together), no script error; the table of its
// classes, where it has one, in sight once scrolled to; and its timeline, alone
// in a 1400 x 900 window: whole without scrolling, no two texts over each
// other, none cut short with an ellipsis, none under 12 pixels high; and
// its presenter's view, at 1400 x 900: remembered, its text 24 px or more,
// no line of String's or MovableString's on two, each step's line, source
// line and mark in sight.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [folder, ...chosen] = process.argv.slice(2);
const book = resolve(folder);
const amiss = [];
const say = (page, what) => amiss.push(`${page}: ${what}`);

const root = typeof process.getuid === 'function' && process.getuid() === 0;
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM,
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', ...(root ? ['--no-sandbox'] : [])],
});

// Each page opens in a context of its own, with nothing that another stored.
async function open(file, errors) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 1400, height: 900 });
  page.on('console', message => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', error => errors.push(String(error)));
  await page.goto(pathToFileURL(resolve(book, file)).href, { waitUntil: 'load' });
  return page;
}

// The index: each page's step, "Step 3: pass_by_value", in order, and those
// without one, which the lecture does not name, last.
const index = await open('index.html', []);
const entries = await index.$$eval('ul li', items => items.map(item => ({
  page: item.querySelector('a').getAttribute('href').replace(/\.html$/, ''),
  title: item.querySelector('a').textContent,
  teaches: item.textContent.slice(item.querySelector('a').textContent.length),
})));
const listed = entries.map(entry => entry.page);
const steps = entries.map(entry => Number((/^Step ([0-9]+): /.exec(entry.title) ?? [])[1] ?? Infinity));
if (steps.some((step, k) => k > 0 && !(step > steps[k - 1] || step === Infinity))) {
  say('index', `its steps are not in order: ${entries.map(entry => entry.title).join(', ')}`);
}
for (const entry of entries) {
  if (!/^: \S/.test(entry.teaches)) say('index', `${entry.page} says nothing of what it teaches`);
}
for (const lesson of chosen) {
  if (!listed.includes(lesson)) say('index', `it does not list ${lesson}`);
}

for (let k = 0; k < listed.length; ++k) {
  const lesson = listed[k];
  if (chosen.length && !chosen.includes(lesson)) continue;
  const errors = [];
  const page = await open(`${lesson}.html`, errors);
  const title = await page.$eval('h1', e => e.textContent).catch(() => null);
  if (title !== entries[k].title) say(lesson, `its title is not the index's "${entries[k].title}": ${title}`);
  for (const part of ['notes', 'trace', 'source', 'timeline']) {
    if (!(await page.$(`section#${part}`))) say(lesson, `no ${part}`);
  }
  const link = async rel => page.$eval(`nav a[rel="${rel}"]`, a => a.getAttribute('href')).catch(() => null);
  const previous = k > 0 ? `${listed[k - 1]}.html` : null;
  const next = k + 1 < listed.length ? `${listed[k + 1]}.html` : null;
  if ((await link('prev')) !== previous) say(lesson, `its previous page is not ${previous}`);
  if ((await link('next')) !== next) say(lesson, `its next page is not ${next}`);
  if ((await link('index')) !== 'index.html') say(lesson, 'no link to the index');
  if ((await page.$$('#notes p')).length === 0) say(lesson, 'no explanation');
  if ((await page.$$('#source .line .number')).length === 0) say(lesson, 'no numbered source');

  // Stepping: each arrow key lights the next or the previous line, with
  // its source line and its mark (a String line: its statement's counts),
  // each in sight in the window: inside it and inside every box around it
  // that scrolls; the trace line whole from left to right, its English too.
  const rows = await page.$$eval('#trace tr', trs => trs.map(tr => ({ ...tr.dataset })));
  const lit = () => page.evaluate(() => {
    const inSight = e => {
      const r = e.getBoundingClientRect();
      const meets = b => r.right > b.left && r.left < b.right && r.bottom > b.top && r.top < b.bottom;
      if (r.width === 0 || r.height === 0 || !meets({ left: 0, top: 0, right: innerWidth, bottom: innerHeight })) return false;
      for (let box = e.parentElement; box; box = box.parentElement) {
        if (/auto|scroll|hidden/.test(getComputedStyle(box).overflow) && !meets(box.getBoundingClientRect())) return false;
      }
      return true;
    };
    const marks = [...document.querySelectorAll('#timeline svg .current')];
    const line = document.querySelector('#trace tr.current');
    const cut = line && line.getBoundingClientRect().right > document.querySelector('#trace').getBoundingClientRect().right + 1;
    return {
      rows: [...document.querySelectorAll('#trace tr')].flatMap((tr, k) => tr.classList.contains('current') ? [k] : []),
      source: [...document.querySelectorAll('#source .current')].map(e => e.id),
      member: [...document.querySelectorAll('#source .member')].map(e => e.id),
      marks: marks.map(e => e.dataset.event ?? e.dataset.events),
      hidden: [...document.querySelectorAll('#trace .current, #source .current')].filter(e => !inSight(e))
        .map(e => e.id || 'its trace line').concat(marks.length && !marks.some(inSight) ? ['its mark'] : [])
        .concat(cut ? ['the end of its trace line'] : []),
    };
  });
  const marked = new Set(await page.$$eval('#timeline svg [data-event], #timeline svg [data-events]',
    es => es.flatMap(e => (e.dataset.event ?? e.dataset.events).split(' '))));
  const check = async (k, how) => {
    const now = await lit();
    const row = rows[k];
    if (now.rows.join() !== String(k)) say(lesson, `${how}: line ${k + 1} of the trace is not the one lit (${now.rows})`);
    const source = row.source !== undefined ? [`source-${row.source}`] : [];
    if (now.source.join() !== source.join()) say(lesson, `${how}: line ${k + 1} lights the source lines ${now.source}, not ${source}`);
    // A class's member that ran the statement: its line marked beside it.
    const member = row.member !== undefined ? [`source-${row.member}`] : [];
    if (now.member.join() !== member.join()) say(lesson, `${how}: line ${k + 1} marks the member's lines ${now.member}, not ${member}`);
    if (drawn && row.event !== undefined && !now.marks.length) say(lesson, `${how}: line ${k + 1} lights no mark of event ${row.event}`);
    if (now.marks.some(events => !events.split(' ').includes(row.event))) say(lesson, `${how}: line ${k + 1} lights the marks of other events`);
    for (const what of now.hidden) say(lesson, `${how}: line ${k + 1} lights ${what} out of sight`);
  };
  const drawn = (await page.$('#timeline svg')) !== null;
  for (const row of drawn ? rows : []) {
    if (row.event !== undefined && !marked.has(row.event)) {
      say(lesson, `event ${row.event} of its trace has no mark on its timeline`);
      break;
    }
  }
  let sourced = 0;
  for (let k = 0; k < rows.length; ++k) {
    await page.keyboard.press('ArrowRight');
    await check(k, 'stepping on with →');
    if (rows[k].source !== undefined) ++sourced;
  }
  if (rows.length > 1) {
    await page.keyboard.press('ArrowLeft');
    await check(rows.length - 2, 'stepping back with ←');
    // A click where the line is in sight, as a reader's is.
    const box = await page.evaluate(() => {
      const first = document.querySelector('#trace tr');
      first.scrollIntoView({ block: 'nearest' });
      const r = first.getBoundingClientRect();
      const b = document.querySelector('#trace').getBoundingClientRect();
      return { x: (Math.max(r.left, b.left) + Math.min(r.right, b.right)) / 2, y: (r.top + r.bottom) / 2 };
    });
    await page.mouse.click(box.x, box.y);
    await check(0, 'clicking the first line');
  }
  if (rows.some(row => row.event !== undefined) && lesson !== 'shallow_copy' && sourced === 0) {
    say(lesson, 'no line of its trace names its source line');
  }
  if (lesson === 'dangling') {
    const report = await page.$eval('#report', e => e.textContent).catch(() => '');
    if (!report.includes('Invalid read')) say(lesson, "its page holds no valgrind's Invalid read");
  }
  // The table of its program's classes, where it has one: under its
  // heading, a class's line first, each line kept whole in its columns (the
  // block scrolls), and in sight in the reading once scrolled to, as a
  // reader scrolls the reading to it.
  if (await page.$('section#members')) {
    const table = await page.$eval('section#members', section => {
      const pre = section.querySelector('pre');
      if (!pre) return null;
      section.scrollIntoView({ block: 'start' });
      const r = pre.getBoundingClientRect();
      const box = section.closest('.reading').getBoundingClientRect();
      return {
        heading: section.querySelector('h2')?.textContent ?? '',
        first: pre.textContent.split('\n')[0],
        wraps: getComputedStyle(pre).whiteSpace !== 'pre',
        seen: r.width > 0 && r.height > 0 && r.top >= Math.max(0, box.top) &&
          r.top < Math.min(innerHeight, box.bottom) && r.left >= box.left && r.left < Math.min(innerWidth, box.right),
      };
    });
    if (!table) {
      say(lesson, 'its table of classes holds no table');
    } else {
      if (!table.heading) say(lesson, 'its table of classes has no heading');
      if (!/^(class|struct|union) .+ \(line [0-9]+\)$/.test(table.first)) say(lesson, `its table of classes begins with no class: "${table.first}"`);
      if (table.wraps) say(lesson, 'its table of classes wraps its lines, out of their columns');
      if (!table.seen) say(lesson, 'its table of classes is out of sight, scrolled to');
    }
  }

  // Its timeline, alone in the window.
  const svg = await page.$eval('#timeline svg', e => e.outerHTML).catch(() => null);
  if (svg !== null) {
    await page.setContent(`<!DOCTYPE html><html><head><meta charset="utf-8"><style>body{margin:0}</style></head><body>${svg}</body></html>`);
    const seen = await page.evaluate(() => {
      const svg = document.querySelector('svg');
      const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
      const texts = [...svg.querySelectorAll('text')].map(t => ({
        text: t.textContent, box: t.getBoundingClientRect(),
        size: parseFloat(getComputedStyle(t).fontSize) * scale,
      }));
      const over = [];
      for (let i = 0; i < texts.length; ++i) {
        for (let j = i + 1; j < texts.length; ++j) {
          const a = texts[i].box, b = texts[j].box;
          if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
            over.push(`"${texts[i].text}" and "${texts[j].text}"`);
          }
        }
      }
      return {
        scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
        size: `${document.documentElement.scrollWidth} x ${document.documentElement.scrollHeight}`,
        over, cut: texts.filter(t => t.text.includes('…')).map(t => t.text),
        small: texts.filter(t => t.size < 12).map(t => `"${t.text}" (${t.size.toFixed(1)} px)`),
      };
    });
    if (seen.scrolls) say(lesson, `its timeline does not fit in 1400 x 900: ${seen.size}`);
    for (const pair of seen.over) say(lesson, `its timeline's texts meet: ${pair}`);
    for (const text of seen.cut) say(lesson, `its timeline cuts a text short: "${text}"`);
    for (const text of seen.small) say(lesson, `its timeline's text is under 12 px: ${text}`);
  }
  // In a narrow window too, the lit lines are in sight together.
  await page.setViewport({ width: 800, height: 900 });
  await page.goto(pathToFileURL(resolve(book, `${lesson}.html`)).href, { waitUntil: 'load' });
  for (let k = 0; k < rows.length; ++k) {
    await page.keyboard.press('ArrowRight');
    for (const what of (await lit()).hidden) say(lesson, `in 800 x 900, stepping on: line ${k + 1} lights ${what} out of sight`);
  }
  // The presenter's view, for a lecture hall, at 1400 x 900: `p` turns it
  // on, and the page remembers it when opened again. Its text is 24 px or
  // more, the timeline's too, no trace line takes two lines, and each step
  // lights its line, its source line and its mark in sight together. (A
  // long line of the program's own may take two.)
  await page.setViewport({ width: 1400, height: 900 });
  await page.goto(pathToFileURL(resolve(book, `${lesson}.html`)).href, { waitUntil: 'load' });
  await page.keyboard.press('p');
  await page.reload({ waitUntil: 'load' });
  const presenting = () => page.evaluate(() => {
    const small = [...document.querySelectorAll('#trace td, #source pre')]
      .filter(e => parseFloat(getComputedStyle(e).fontSize) < 24).length;
    const svg = document.querySelector('#timeline svg');
    const scale = svg ? svg.getBoundingClientRect().width / svg.viewBox.baseVal.width : 1;
    const smallest = svg ? Math.min(...[...svg.querySelectorAll('text')]
      .map(t => parseFloat(getComputedStyle(t).fontSize) * scale)) : Infinity;
    const wrapped = [...document.querySelectorAll('#trace tr.said')].filter(tr => {
      const td = tr.querySelector('td');
      return td && tr.getBoundingClientRect().height > 1.8 * parseFloat(getComputedStyle(td).fontSize);
    }).length;
    return { on: document.body.classList.contains('presenter'), small, smallest, wrapped };
  });
  const view = await presenting();
  if (!view.on) {
    say(lesson, 'its presenter\'s view is not remembered when the page opens again');
  } else {
    if (view.small) say(lesson, `in the presenter's view, ${view.small} texts are under 24 px`);
    if (view.smallest !== null && view.smallest < 24) say(lesson, `in the presenter's view, its timeline's text is ${view.smallest.toFixed(1)} px`);
    if (view.wrapped) say(lesson, `in the presenter's view, ${view.wrapped} trace lines take two lines`);
    for (let k = 0; k < rows.length; ++k) {
      await page.keyboard.press('ArrowRight');
      for (const what of (await lit()).hidden) say(lesson, `in the presenter's view, stepping on: line ${k + 1} lights ${what} out of sight`);
    }
  }
  for (const error of new Set(errors)) say(lesson, `a script error: ${error}`);
  await page.browserContext().close();
}
await browser.close();
for (const line of amiss) console.log(line);
process.exitCode = amiss.length ? 1 : 0;
