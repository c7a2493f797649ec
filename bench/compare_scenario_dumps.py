#!/usr/bin/env python3
# Compares two outputs of tests/tools/scenario_dump taken before and after a speed change.
# Every line must be identical, except the double critical-moment fields of the energy
# solution (names containing "Mcr"), whose numbers may differ in their last bits: at most
# 1e-12 relative. Prints how many lines differ, which fields and the largest difference.
#
#   python3 bench/compare_scenario_dumps.py before.txt after.txt
import sys

TOLERANCE = 1e-12


def main(before_path, after_path):
    with open(before_path) as f:
        before = f.read().split("\n")
    with open(after_path) as f:
        after = f.read().split("\n")
    if len(before) != len(after):
        sys.exit(f"line counts differ: {len(before)} and {len(after)}")
    fields, worst, count = set(), 0.0, 0
    for number, (x, y) in enumerate(zip(before, after), 1):
        if x == y:
            continue
        count += 1
        name, _, xv = x.partition(" = ")
        other, _, yv = y.partition(" = ")
        if name != other or "Mcr" not in name:
            sys.exit(f"line {number} differs outside the critical moments:\n< {x}\n> {y}")
        xs, ys = xv.split(), yv.split()
        if len(xs) != len(ys):
            sys.exit(f"line {number}: value counts differ")
        for p, q in zip(xs, ys):
            if p == q:
                continue
            a, b = float(p), float(q)
            rel = abs(a - b) / max(abs(a), abs(b))
            worst = max(worst, rel)
            if rel > TOLERANCE:
                sys.exit(f"line {number}: {p} and {q} differ by {rel:.3g} relative")
        fields.add(name)
    print(f"{count} lines differ, fields {sorted(fields)}, largest relative difference {worst:.3g}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: compare_scenario_dumps.py before.txt after.txt")
    main(sys.argv[1], sys.argv[2])
