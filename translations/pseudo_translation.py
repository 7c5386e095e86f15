#!/usr/bin/env python3
"""Makes the pseudo-language of the window tests from a translation file's sources.

Every message becomes its Polish source text in brackets, padded to about 140 % of its
length: a window that clips a longer translation, or shows a text that never went through
the translation, shows it at once.
    pseudo_translation.py lumvar_en.ts lumvar_pseudo.ts
"""
import sys
import xml.etree.ElementTree as ET

PAD = "~"


def pseudo(text: str) -> str:
    # Each line on its own, so that a label's line breaks stay where they were.
    out = []
    for line in text.split("\n"):
        if not line.strip():
            out.append(line)
            continue
        extra = max(1, round(len(line) * 0.4) - 2)
        out.append("[" + line + PAD * extra + "]")
    return "\n".join(out)


def main(source: str, target: str) -> None:
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "pl_PL")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.clear()
        numerus = message.get("numerus") == "yes"
        for child in list(translation):
            translation.remove(child)
        if numerus:
            translation.text = None
            for _ in range(3):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
