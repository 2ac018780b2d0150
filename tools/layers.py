#!/usr/bin/python3
"""Checks that the code's folders include one another only downwards, as the libraries link.

Each folder is one library; a platform seam file belongs to the library that compiles it. A quoted include
"folder/File.h" from a folder not allowed to use that folder fails the check, and the allowed uses must form
no cycle. Usage: layers.py ROOT
"""
import pathlib
import re
import sys

# What each library's folder may include besides itself, as its CMakeLists.txt links.
USES = {
    'crossword': set(),
    'text': set(),
    'translations': set(),
    'toolkit': {'text'},
    'board': {'crossword', 'text', 'toolkit'},
    'folders': {'crossword'},
    'screens/crossword': {'crossword', 'text', 'toolkit', 'board'},
    'screens/menu': {'crossword', 'text', 'toolkit'},
    'checker': {'crossword', 'text', 'board'},
    'editor/model': {'crossword', 'text'},
    'editor/state': {'crossword', 'text', 'editor/model'},
    'editor/worksheet': {'crossword', 'text', 'board', 'editor/model', 'translations'},
    'editor/sets': {'crossword', 'text', 'editor/model'},
    'editor/window': {'crossword', 'text', 'toolkit', 'board', 'folders', 'checker', 'editor/model', 'editor/state',
                      'editor/worksheet', 'editor/sets', 'translations'},
    'program': {'crossword', 'toolkit', 'folders', 'screens/crossword', 'screens/menu', 'translations'},
}
# The platform seams, by the library that compiles them; every library may include the seams' headers.
SEAMS = {
    'FileSystem': 'crossword',
    'FontFaces': 'text',
    'SoundOutput': 'toolkit',
    'MachineFolder': 'folders',
    'Console': 'editor/window',
    'FontList': 'program',
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def owner(path: pathlib.Path, root: pathlib.Path):
    rel = path.relative_to(root)
    parts = rel.parts
    if len(parts) == 1:
        return 'program' if rel.stem in ('Program', 'Project1') else None
    if parts[0] == 'platform':
        return SEAMS.get(rel.stem.split('_')[0])
    folder = '/'.join(parts[:2]) if parts[0] in ('screens', 'editor') else parts[0]
    return folder if folder in USES else None


def used_folder(include: str):
    for folder in sorted(USES, key=len, reverse=True):
        if include.startswith(folder + '/'):
            return folder
    return 'platform' if include.startswith('platform/') else None


def cycle():
    state = {}

    def visit(node, trail):
        if state.get(node) == 'open':
            return trail[trail.index(node):] + [node]
        if state.get(node) == 'done':
            return None
        state[node] = 'open'
        for used in sorted(USES[node]):
            found = visit(used, trail + [node])
            if found:
                return found
        state[node] = 'done'
        return None

    for node in sorted(USES):
        found = visit(node, [])
        if found:
            return found
    return None


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    faults = []
    loop = cycle()
    if loop:
        faults.append('the allowed uses form a cycle: ' + ' -> '.join(loop))
    sources = [p for p in root.rglob('*') if p.suffix in ('.h', '.cpp') and not p.relative_to(root).parts[0].startswith('build')]
    owned = [(path, owner(path, root)) for path in sorted(sources)]
    owned = [(path, lib) for path, lib in owned if lib is not None]
    for path, lib in owned:
        for include in INCLUDE.findall(path.read_text(encoding='utf-8', errors='replace')):
            used = used_folder(include)
            if used is None or used == 'platform' or used == lib:
                continue
            if used not in USES[lib]:
                faults.append(f'{path.relative_to(root)}: {lib} may not include {include}')
    for fault in faults:
        print(fault)
    print(f'{len(owned)} files checked, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
