// Steps through the run: the line of the trace, the line of the program that
// caused it, and its mark on the timeline (for a String line, its statement's
// counts), highlighted together, each scrolled into sight in its box.
const steps = [...document.querySelectorAll('#trace tr')];
let step = -1;
function show(next) {
  if (next < 0 || next >= steps.length) return;
  document.querySelectorAll('.current, .member').forEach(e => e.classList.remove('current', 'member'));
  step = next;
  const row = steps[step];
  const lit = [row];
  const event = row.dataset.event;
  if (event !== undefined) {
    lit.push(...document.querySelectorAll(
        '#timeline [data-event="' + event + '"], #timeline [data-events~="' + event + '"]'));
  }
  const source = document.getElementById('source-' + row.dataset.source);
  if (row.dataset.source !== undefined && source) lit.push(source);
  lit.forEach(e => e.classList.add('current'));
  // A class's member that ran the statement: its line, marked beside.
  const member = document.getElementById('source-' + row.dataset.member);
  if (row.dataset.member !== undefined && member) member.classList.add('member');
  document.querySelector('.stage').scrollIntoView({block: 'nearest'});
  lit.forEach(e => e.scrollIntoView({block: 'nearest', inline: 'nearest'}));
}
steps.forEach((row, k) => row.addEventListener('click', () => show(k)));
// The presenter's view, for a lecture hall: the run alone, its text 24 px
// high, the timeline's 25 (its own is 13), each trace line on one line. `p` turns
// it on and off, and the page remembers it for the next page it opens: in its
// address (#presenter), which its links to the book's pages carry, and in the
// browser's storage, where the browser keeps any for a file.
const kPresenter = 'counted-string-presenter';
function present(on) {
  document.body.classList.toggle('presenter', on);
  const svg = document.querySelector('#timeline svg');
  if (svg) svg.style.width = on ? svg.width.baseVal.value * 25 / 13 + 'px' : '';
  const hash = on ? '#presenter' : '';
  history.replaceState(null, '', location.pathname + location.search + hash);
  document.querySelectorAll('a[rel]').forEach(a => { a.hash = hash; });
  try {
    localStorage.setItem(kPresenter, on ? 'on' : 'off');
  } catch (e) {}
  if (step >= 0) show(step);
}
let remembered = location.hash === '#presenter';
try {
  remembered = remembered || localStorage.getItem(kPresenter) === 'on';
} catch (e) {}
if (remembered) present(true);
document.addEventListener('keydown', e => {
  if (e.key === 'ArrowRight') show(step + 1);
  if (e.key === 'ArrowLeft') show(step - 1);
  if (e.key === 'p') present(!document.body.classList.contains('presenter'));
});
// Says on the page whether its timeline was laid out, for a reader who checks.
window.addEventListener('load', () => {
  const svg = document.querySelector('#timeline svg');
  const box = svg ? svg.getBBox() : {width: 0, height: 0};
  const rows = svg ? svg.querySelectorAll('g.row').length : 0;
  document.body.dataset.timeline = (box.width > 0 && box.height > 0 ? 'drawn' : 'empty') +
      ', ' + rows + ' rows';
});
