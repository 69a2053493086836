"""Lays out counted-string-members --json, read on standard input, as a table
that a transcript writes by hand: a line for each class, its name, then a
cell for each of its six members, in the order of the JSON.

A cell is the member's state, then "@N" for the line of its declaration,
then "<N,M" for the lines that the cause in its "because" names (the words
before any ";", which say what a move falls back to). A member whose state
needs no reason shows "!because" if it has one all the same.
"""
import json
import re
import sys

KEYS = ["default_constructor", "copy_constructor", "copy_assignment",
        "move_constructor", "move_assignment", "destructor"]

for described in json.load(sys.stdin):
    members = described["members"]
    if list(members) != KEYS:
        print(described["class"], "has the members", list(members))
    cells = []
    for key in KEYS:
        member = members[key]
        cell = member["state"]
        if member["line"] is not None:
            cell += "@%d" % member["line"]
        cause = member["because"].split(";")[0]
        if member["state"] in ("not-declared", "implicitly-deleted"):
            cell += "<" + ",".join(re.findall(r"\bline (\d+)", cause))
        elif member["because"] != "":
            cell += "!because"
        cells.append(cell)
    print(described["class"], *cells)
