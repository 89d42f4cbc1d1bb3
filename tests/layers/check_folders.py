#!/usr/bin/env python3
"""Fails when the game's folders include each other round a circle.

Usage: check_folders.py SOURCE_DIR

Every folder of the game's code (not tests/, bench/, scripts/, build trees) is a node; a quoted
#include "other/..." in any of its files is an arrow to that folder. The arrows must point one way:
a circle, two folders including each other among them, is reported with the files that close it.
"""
import os
import re
import sys

SKIP = {'tests', 'bench', 'scripts', 'i18n', 'data', 'packaging', 'art-src'}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/[^"]+"', re.M)


def arrows(root):
    found = {}
    for folder in sorted(os.listdir(root)):
        path = os.path.join(root, folder)
        if folder.startswith('.') or folder in SKIP or folder.startswith('build') or not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith(('.h', '.cpp')):
                continue
            with open(os.path.join(path, name), encoding='utf-8', errors='replace') as f:
                for target in INCLUDE.findall(f.read()):
                    if target != folder:
                        found.setdefault(folder, {}).setdefault(target, f'{folder}/{name}')
    return found


def circle(found):
    """A circle of folders, or None."""
    state = {}

    def visit(node, trail):
        state[node] = 'open'
        for target in found.get(node, {}):
            if state.get(target) == 'open':
                return trail[trail.index(target):] + [target] if target in trail else [node, target]
            if target not in state:
                loop = visit(target, trail + [target])
                if loop:
                    return loop
        state[node] = 'done'
        return None

    for node in sorted(found):
        if node not in state:
            loop = visit(node, [node])
            if loop:
                return loop
    return None


def main():
    found = arrows(sys.argv[1])
    loop = circle(found)
    if loop:
        print('The folders include each other round a circle:', ' -> '.join(loop))
        for a, b in zip(loop, loop[1:]):
            print(f'  {a} -> {b}: {found[a][b]}')
        return 1
    print(f'{len(found)} folders, their includes pointing one way')
    return 0


if __name__ == '__main__':
    sys.exit(main())
