"""What a grade leaves for the teacher, from its records (one per student
and exercise): grades.csv, each student's results.json (the format that
Gradescope's autograder reads) and page, the class's page, and records.json,
the records themselves, which --collect reads back.
"""
import csv
import html
import json
import os
import shutil
import urllib.parse
from collections import Counter

import verdict

OWN_FILES = ("grades.csv", "index.html", "records.json")
ORDER = verdict.VERDICTS + ("missing", "not-graded")
COLUMNS = ("student", "exercise", "verdict", "score", "max_score", "summary")

STYLE = """
body { font-family: sans-serif; margin: 2em; max-width: 72em; }
table { border-collapse: collapse; margin: 1em 0; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: left; }
pre { background: #f6f6f6; padding: 0.6em; overflow-x: auto; }
.pass { color: #060; } .fail { color: #a00; }
.expected { background: #fdd; } .got { background: #dfd; }
"""


def read(folder):
    """The records that a grade wrote into `folder`."""
    with open(os.path.join(folder, "records.json"), encoding="utf-8") as file:
        return json.load(file)


def replaced(out):
    """What of the folder `out` new results replace, and why they cannot go there if they cannot:
    a folder that does not exist or is empty takes them, and so does one that holds a grade's
    results and nothing else, which they replace whole."""
    if not os.path.lexists(out):
        return [], None
    if not os.path.isdir(out):
        return [], f"--out {out} is not a folder"
    entries = sorted(os.listdir(out))
    if not entries:
        return [], None
    try:
        students = {record["student"] for record in read(out)}
    except (OSError, ValueError, TypeError, KeyError):
        students = None

    def written(name):
        path = os.path.join(out, name)
        if os.path.islink(path):
            return False
        if name in OWN_FILES:
            return os.path.isfile(path)
        return (name in students and os.path.isdir(path)
                and set(os.listdir(path)) <= {"results.json", "index.html"})

    if students is None or not all(written(name) for name in entries):
        return [], (f"--out {out} holds files that are not a grade's results: give a new or empty "
                    "folder, or one that a grade wrote")
    return [os.path.join(out, name) for name in entries], None


def summary(records, out):
    """What the grade prints: how many of each verdict."""
    counts = Counter(record["verdict"] for record in records)
    students = len({record["student"] for record in records})
    lines = [f"Graded {len(records)} program{'s' * (len(records) != 1)} of {students} "
             f"student{'s' * (students != 1)} into {out}:"]
    lines += [f"{counts[name]:7} {name}" for name in ORDER if counts[name]]
    return "\n".join(lines)


def write(records, out):
    """Writes every file of the results into `out`, in place of a grade's results there."""
    records = sorted(records, key=lambda record: (record["student"], record["exercise"]))
    for path in replaced(out)[0]:
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "records.json"), "w", encoding="utf-8") as file:
        json.dump(records, file, ensure_ascii=False, indent=1)
    with open(os.path.join(out, "grades.csv"), "w", encoding="utf-8", newline="") as file:
        rows = csv.writer(file, lineterminator="\n")
        rows.writerow(COLUMNS)
        for record in records:
            rows.writerow([record[column] for column in COLUMNS])
    by_student = {}
    for record in records:
        by_student.setdefault(record["student"], []).append(record)
    for student, own in by_student.items():
        folder = os.path.join(out, student)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "results.json"), "w", encoding="utf-8") as file:
            json.dump(results(own), file, ensure_ascii=False, indent=1)
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as file:
            file.write(student_page(student, own))
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as file:
        file.write(class_page(records, by_student))


def results(records):
    """A student's results.json: one test per exercise, the feedback its output."""
    tests = [{"name": record["exercise"], "score": record["score"], "max_score": record["max_score"],
              "status": "passed" if record["verdict"] == "pass" else "failed",
              "output": record["feedback"]} for record in records]
    passed = sum(record["verdict"] == "pass" for record in records)
    return {"score": sum(record["score"] for record in records),
            "output": f"{passed} of {len(records)} exercise{'s' * (len(records) != 1)} pass.",
            "tests": tests}


def page(title, body):
    return (f'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>{html.escape(title)}'
            f"</title>\n<style>{STYLE}</style>\n</head>\n<body>\n<h1>{html.escape(title)}</h1>\n"
            + "\n".join(body) + "\n</body>\n</html>\n")


def mark(name):
    kind = "pass" if name == "pass" else "fail"
    return f'<span class="{kind}">{html.escape(name)}</span>'


def preformatted(lines):
    """Lines in a <pre>, each of a difference marked as the target's or the program's."""
    shown = []
    for line in lines:
        kind = {"-": "expected", "+": "got"}.get(line[:1])
        text = html.escape(line)
        shown.append(f'<span class="{kind}">{text}</span>' if kind else text)
    return "<pre>" + "\n".join(shown) + "</pre>"


def student_page(student, records):
    body = ['<p><a href="../index.html">The class</a></p>']
    for record in records:
        anchor = html.escape(record["exercise"], quote=True)
        body.append(f'<h2 id="{anchor}">{html.escape(record["exercise"])}: {mark(record["verdict"])}</h2>')
        body.append(f"<p>{html.escape(record['summary'])}</p>")
        if record["details"]:
            body.append(preformatted(record["details"].splitlines()))
        if record["sections"]:
            body.append("<p>Lines marked - are the target's, lines marked + the program's.</p>")
            for heading, lines in record["sections"]:
                body.append(f"<h3>{html.escape(heading)}</h3>")
                body.append(preformatted(lines))
        if record["lines"]:
            body.append("<h3>What the program wrote</h3>")
            body.append(preformatted(record["lines"].splitlines()[:200]))
        if record["warnings"]:
            body.append("<h3>The compiler's warnings</h3>")
            body.append(preformatted(record["warnings"].splitlines()))
    return page(f"{student}: grades", body)


def class_page(records, by_student):
    counts = Counter(record["verdict"] for record in records)
    exercises = sorted({record["exercise"] for record in records})
    body = ["<h2>Verdicts</h2>", "<table>", "<tr><th>verdict</th><th>programs</th></tr>"]
    body += [f"<tr><td>{mark(name)}</td><td>{counts[name]}</td></tr>" for name in ORDER if counts[name]]
    body += ["</table>", "<h2>Students</h2>", "<table>",
             "<tr><th>student</th>" + "".join(f"<th>{html.escape(name)}</th>" for name in exercises) + "</tr>"]
    for student, own in by_student.items():
        link = urllib.parse.quote(student) + "/index.html"
        cells = {record["exercise"]: record for record in own}
        row = [f'<td><a href="{html.escape(link, quote=True)}">{html.escape(student)}</a></td>']
        for name in exercises:
            record = cells.get(name)
            row.append(f'<td><a href="{html.escape(link + "#" + urllib.parse.quote(name), quote=True)}">'
                       f"{mark(record['verdict'])}</a></td>" if record else "<td></td>")
        body.append("<tr>" + "".join(row) + "</tr>")
    body.append("</table>")
    body.append("<h2>Where outputs first differ</h2>")
    if not any(record["first_difference"] for record in records):
        body.append("<p>No program's output differs from its target.</p>")
    for name in exercises:
        firsts = Counter(record["first_difference"] for record in records
                         if record["exercise"] == name and record["first_difference"])
        if not firsts:
            continue
        body += [f"<h3>{html.escape(name)}</h3>", "<table>",
                 "<tr><th>first line that differs</th><th>students</th></tr>"]
        body += [f"<tr><td><code>{html.escape(line)}</code></td><td>{count}</td></tr>"
                 for line, count in firsts.most_common()]
        body.append("</table>")
    return page("The class's grades", body)
