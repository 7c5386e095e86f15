#!/usr/bin/env python3
"""Makes the pseudo-language of the window tests from a translation file's sources.

Every message becomes its Polish source text in brackets, padded to about 140 % of its
length: a window that clips a longer translation, or shows a text that never went through
the translation, shows it at once.
    pseudo_translation.py lumvar_en.ts lumvar_pseudo.ts
"""
import html
import re
import sys

PAD = "~"
CR = '<byte value="xd"/>'


def pseudo(text: str) -> str:
    # Each line on its own, so that a label's line breaks stay where they were.
    out = []
    for line in text.split("\n"):
        bare = line.replace("\r", "")
        if not bare.strip():
            out.append(line)
            continue
        extra = max(1, round(len(bare) * 0.4) - 2)
        lead = "\r" if line.startswith("\r") else ""
        tail = "\r" if line.endswith("\r") and line != "\r" else ""
        out.append(lead + "[" + bare + PAD * extra + "]" + tail)
    return "\n".join(out)


def message(match: re.Match) -> str:
    block = match.group(0)
    source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
    text = html.unescape(source.replace(CR, "\r"))
    translated = html.escape(pseudo(text), quote=False).replace("\r", CR)
    if 'numerus="yes"' in block:
        forms = "".join(f"<numerusform>{translated}</numerusform>" for _ in range(3))
        translated = forms
    return re.sub(r"<translation[^>]*?(/>|>.*?</translation>)",
                  lambda _: f"<translation>{translated}</translation>", block, flags=re.S)


def main(source: str, target: str) -> None:
    with open(source, encoding="utf-8") as f:
        ts = f.read()
    ts = re.sub(r'language="[^"]*"', 'language="pl_PL"', ts, count=1)
    ts = re.sub(r"<message\b.*?</message>", message, ts, flags=re.S)
    with open(target, "w", encoding="utf-8") as f:
        f.write(ts)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
