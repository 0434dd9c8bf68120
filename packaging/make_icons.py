#!/usr/bin/env python3
"""Draws the icon of each program (packaging/icons/schemedemoN.svg): the flowchart of its
worked example in miniature, a begin terminal, the forks and blocks, and an end terminal, with
the example's number in a corner; and the course program's icon (packaging/icons/schemes.svg), a
loop with a fork in its body. Run it from anywhere; it rewrites the five SVG files."""

from pathlib import Path

INK = "#1f3b5c"
BLOCK = "#fff8dc"
FORK = "#d9ecff"
PAPER = "#e0e0e0"


def terminal(x, y):
    return f'<rect x="{x - 9}" y="{y - 3}" width="18" height="6" rx="3" fill="{BLOCK}"/>'


def block(x, y, width=12):
    return f'<rect x="{x - width / 2}" y="{y - 3}" width="{width}" height="6" fill="{BLOCK}"/>'


def fork(x, y):
    return f'<polygon points="{x},{y - 4} {x + 7},{y} {x},{y + 4} {x - 7},{y}" fill="{FORK}"/>'


def line(*points):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polyline points="{pts}" fill="none"/>'


def branch(x, y, x2, y_join, left_block, right_block, width=12):
    """A fork at (x, y) whose "no" line turns down at x2; both branches join at y_join."""
    parts = [line((x, y), (x, y_join)), line((x, y), (x2, y), (x2, y_join), (x, y_join))]
    if left_block:
        parts.append(block(x, (y + y_join) / 2 + 1, width))
    if right_block:
        parts.append(block(x2, (y + y_join) / 2 + 1, width))
    parts.append(fork(x, y))
    return parts


def example3():
    return [line((20, 8), (20, 56))] + branch(20, 22, 44, 42, True, True)


def example4():
    return [line((20, 8), (20, 56))] + branch(20, 22, 44, 42, True, False)


def example5():
    return [line((20, 8), (20, 56))] + branch(20, 18, 44, 30, True, False) + branch(20, 36, 44, 48, True, False)


def example6():
    parts = [line((14, 8), (14, 56)), line((14, 16), (38, 16), (38, 50), (14, 50))]
    parts += branch(14, 28, 26, 44, True, True, 9) + branch(38, 28, 50, 44, True, True, 9)
    parts.append(fork(14, 16))
    return parts


def course():
    """A "ПОКА" loop: its head, a fork in its body, the return line on the left, the exit on the right."""
    parts = [line((24, 8), (24, 56)), line((24, 46), (8, 46), (8, 16), (24, 16)), line((24, 16), (50, 16), (50, 52), (24, 52))]
    parts += branch(24, 28, 40, 40, True, True, 9)
    parts.append(fork(24, 16))
    return parts


def icon(number, shapes):
    body = "\n    ".join(shapes + [terminal(shapes_x(number), 7), terminal(shapes_x(number), 57)])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="1" y="1" width="62" height="62" rx="8" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>
  <g stroke="{INK}" stroke-width="1.5" stroke-linejoin="round">
    {body}
  </g>
  <text x="57" y="60" font-family="Liberation Sans, Arial, sans-serif" font-size="14" font-weight="bold"
        text-anchor="end" fill="{INK}">{number}</text>
</svg>
"""


def shapes_x(number):
    return {6: 14, "": 24}.get(number, 20)


def main():
    out = Path(__file__).resolve().parent / "icons"
    out.mkdir(exist_ok=True)
    for number, draw in ((3, example3), (4, example4), (5, example5), (6, example6)):
        (out / f"schemedemo{number}.svg").write_text(icon(number, draw()), encoding="utf-8")
    (out / "schemes.svg").write_text(icon("", course()), encoding="utf-8")


if __name__ == "__main__":
    main()
