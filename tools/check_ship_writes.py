#!/usr/bin/env python3
"""The ship's fields are written only by the ship (src/ship): elsewhere the
game asks the ship through its named operations. Fails, listing the lines,
when a file of src/ outside src/ship assigns to, increments or decrements a
field of class_nave (or of the level stats and constants it is made of).

A ship is any name the file (or its header of the same stem) declares as a
class_nave pointer, reference or Ref, or sets from class_nave::deEscena() or
getComponent<class_nave>(), and class_nave::deEscena() itself."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
src = root / "src"

DECL = re.compile(r"^\s*(?:static\s+)?(?:inline\s+)?[\w:<>, ]+?[\s\*&]+(\w+)\s*(?:=[^;(]*|\{[^;]*\})?;")


def fields_of(text, start_pattern):
    """Data members declared directly in the class or struct that starts at `start_pattern`."""
    m = re.search(start_pattern, text)
    if not m:
        return set()
    depth, i, body = 0, text.index("{", m.end() - 1), []
    for j in range(i, len(text)):
        c = text[j]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                body = text[i + 1:j]
                break
    names, depth, line = set(), 0, ""
    for raw in body.splitlines():
        code = raw.split("//")[0]
        if depth == 0 and "(" not in code:
            d = DECL.match(code)
            if d and not code.strip().startswith(("using", "return", "friend")):
                names.add(d.group(1))
        depth += code.count("{") - code.count("}")
    return names


nave = (src / "ship/class_nave.hpp").read_text()
reglas = (src / "ship/nave_rules.hpp").read_text()
campos = fields_of(nave, r"class class_nave\b[^;{]*\{")
campos |= fields_of(reglas, r"struct StatsNivel\b[^;{]*\{")
campos |= fields_of(reglas, r"struct ConstantesNivel\b[^;{]*\{")
estad = src / "ship/estadisticasNave.hpp"
if estad.exists():
    campos |= fields_of(estad.read_text(), r"struct estadisticasNave\b[^;{]*\{")
if not campos:
    sys.exit("no ship fields found in src/ship/class_nave.hpp")

NOMBRES = [
    re.compile(r"\bclass_nave\s*(?:const\s*)?[\*&]\s*(?:const\s+)?(\w+)"),
    re.compile(r"Ref<class_nave>\s+(\w+)"),
    re.compile(r"\b(\w+)\s*=\s*[^;=]*class_nave::deEscena\b"),
    re.compile(r"\b(\w+)\s*=\s*[^;=]*getComponent<class_nave>"),
    re.compile(r"\b(\w+)\s*=\s*[^;=]*(?:buscarTipo|encontrar\w*)<class_nave>"),
]
campo = "(?:" + "|".join(sorted(campos, key=len, reverse=True)) + r")\b"
escritura = r"\s*(?:[-+*/%|&^]?=(?!=)|\+\+|--)"

fallos = []
for f in sorted(src.rglob("*")):
    if f.suffix not in (".cpp", ".hpp") or f.is_relative_to(src / "ship"):
        continue
    texto = f.read_text()
    par = f.with_suffix(".hpp" if f.suffix == ".cpp" else ".cpp")
    declarado = texto + (par.read_text() if par.exists() else "")
    naves = {n for p in NOMBRES for n in p.findall(declarado)}
    quien = r"(?:class_nave::deEscena\([^)]*\)" + "".join("|\\b" + re.escape(n) for n in sorted(naves)) + ")"
    asigna = re.compile(quien + r"\s*(?:->|\.)\s*" + campo + escritura)
    previo = re.compile(r"(?:\+\+|--)\s*" + quien + r"\s*(?:->|\.)\s*" + campo)
    for k, linea in enumerate(texto.splitlines(), 1):
        codigo = linea.split("//")[0]
        if asigna.search(codigo) or previo.search(codigo):
            fallos.append(f"{f.relative_to(root)}:{k}: {linea.strip()}")

if fallos:
    print("ship fields written outside src/ship (give the ship a named operation):")
    print("\n".join(fallos))
    sys.exit(1)
