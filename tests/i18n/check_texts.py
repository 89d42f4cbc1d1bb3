#!/usr/bin/env python3
"""Fails when a visible text of the game's code bypasses Qt's translation machinery.

Usage: check_texts.py LUPDATE SOURCES_LIST DATA_TEXTS

lupdate reads the sources into a temporary .ts: what it finds is what a translator gets. Then every
string literal of the same sources is read (adjacent literals joined, comments and #include lines
skipped) and sorted:
- a literal lupdate found is translatable, and a context's name is the translator's, not the player's;
- a literal that reads like code is data: no letter at all; one word without a space that holds a
  digit, '_', '.', '/', '@' or '#', whose first letter is lower-case, or is a name the code
  itself uses (object, class and file names, settings keys, properties, options: "LanceD" names
  the member LanceD); anything holding '{' or ';' (style sheets);
- a literal listed in DATA_TEXTS is data the player may see but nobody translates (the window's
  "Form1", font families, the game's file names), each with its reason there;
- anything else is a visible text that bypassed the machinery: it is reported and the check fails.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', "'": "'", '\\': '\\', '0': '\0', 'a': '\a'}


def literals(text):
    """The string literals of C++ source text, adjacent ones joined, with their line numbers; and
    the text without its comments and literals."""
    out, code = [], []
    i, n, line = 0, len(text), 1
    pending, pending_line, last_end = None, 0, 0
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            line += text.count('\n', i, end)
            i = end
        elif c == '#' and text[text.rfind('\n', 0, i) + 1:i].strip() == '' and re.match(r'#\s*include', text[i:i + 20]):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif c == "'":
            # A character literal; a digit separator (1'000) is not one.
            if i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            i = j + 1
        elif c == '"':
            if i > 0 and text[i - 1] == 'R':
                close = text.find('(', i)
                delim = ')' + text[i + 1:close] + '"'
                end = text.find(delim, close)
                value, j = text[close + 1:end], end + len(delim)
            else:
                j, chars = i + 1, []
                while j < n and text[j] != '"':
                    if text[j] == '\\':
                        chars.append(ESCAPES.get(text[j + 1], text[j + 1]))
                        j += 2
                    else:
                        chars.append(text[j])
                        j += 1
                value, j = ''.join(chars), j + 1
            if pending is not None and text[last_end:i].strip() == '':
                pending += value
            else:
                if pending is not None:
                    out.append((pending_line, pending))
                pending, pending_line = value, line
            line += text.count('\n', i, j)
            i = last_end = j
        else:
            code.append(c)
            i += 1
            continue
        code.append(' ')
    if pending is not None:
        out.append((pending_line, pending))
    return out, ''.join(code)


CODE_WORD = re.compile(r'^[^\s]*$')


def is_code(s, names):
    if not re.search(r'[^\W\d_]', s):
        return True
    if '{' in s or ';' in s:
        return True
    first = re.search(r'[^\W\d_]', s).group()
    if CODE_WORD.match(s) and (re.search(r'[\d_./@#]', s) or first.islower() or s in names):
        return True
    return False


def main():
    lupdate, sources_list, data_file = sys.argv[1:4]
    with open(sources_list, encoding='utf-8') as f:
        sources = [line.strip() for line in f if line.strip()]
    with open(data_file, encoding='utf-8') as f:
        data = {line.rstrip('\n').split('\t')[0] for line in f
                if line.strip() and not line.startswith('#')}
        data = {d.encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8') for d in data}

    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, 'check.ts')
        run = subprocess.run([lupdate, '-source-language', 'fr_FR', '-locations', 'none', *sources, '-ts', ts],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            return 2
        print(run.stdout.strip().splitlines()[-1] if run.stdout.strip() else 'lupdate said nothing')
        root = ET.parse(ts).getroot()
        found = {m.findtext('source') for m in root.iter('message')}
        contexts = {c.findtext('name') for c in root.iter('context')}

    read = {}
    names = set()
    for path in sources:
        with open(path, encoding='utf-8') as f:
            read[path], code = literals(f.read())
        names.update(re.findall(r'\b[A-Za-z_]\w*\b', code))
    bare = []
    for path in sources:
        for line, s in read[path]:
            if s in found or s in contexts or s in data or is_code(s, names):
                continue
            bare.append(f'{os.path.relpath(path)}:{line}: "{s}"')
    print(f'{len(found)} source texts for translators; {len(bare)} visible texts outside them')
    for b in bare:
        print('  ' + b)
    return 1 if bare else 0


if __name__ == '__main__':
    sys.exit(main())
