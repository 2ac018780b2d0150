#!/usr/bin/python3
"""Checks that the product's files include one another only as their libraries link, with no cycle.

The libraries come from CMake itself: the configure step writes each product target's folder, sources and
links into the build folder (cmake/LinkGraph.cmake). Every source of a target belongs to it, platform seams
included. A quoted include must name a file of the same target or of a target it links, directly or not.
Within one target, a file away from the target's own folder (a platform seam, a screen of the program)
includes only files of its own folder: a seam does not know its callers, and one screen does not know
another. Usage: layers.py ROOT BUILD/krossword-libraries.json
"""
import json
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def load(root: pathlib.Path, graph_file: pathlib.Path):
    graph = json.loads(graph_file.read_text(encoding='utf-8'))
    targets = {}
    for name, entry in graph.items():
        folder = pathlib.Path(entry['dir']).resolve()
        sources = {(folder / source).resolve() for source in entry['sources']}
        sources = {path for path in sources if path.suffix in ('.h', '.cpp') and root in path.parents}
        targets[name] = {'dir': folder, 'sources': sources, 'links': [l for l in entry['links'] if l in graph]}
    return targets


def cycle(targets):
    state = {}

    def visit(node, trail):
        if state.get(node) == 'open':
            return trail[trail.index(node):] + [node]
        if state.get(node) == 'done':
            return None
        state[node] = 'open'
        for used in sorted(targets[node]['links']):
            found = visit(used, trail + [node])
            if found:
                return found
        state[node] = 'done'
        return None

    for node in sorted(targets):
        found = visit(node, [])
        if found:
            return found
    return None


def reachable(targets, start):
    seen, todo = set(), [start]
    while todo:
        for used in targets[todo.pop()]['links']:
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    targets = load(root, pathlib.Path(sys.argv[2]))
    faults = []
    loop = cycle(targets)
    if loop:
        faults.append('the libraries link in a cycle: ' + ' -> '.join(loop))
    owners = {}
    for name, target in targets.items():
        for path in target['sources']:
            owners.setdefault(path, set()).add(name)
    checked = 0
    for name, target in sorted(targets.items()):
        below = reachable(targets, name)
        for path in sorted(target['sources']):
            checked += 1
            rel = path.relative_to(root)
            away = path.parent != target['dir']
            for include in INCLUDE.findall(path.read_text(encoding='utf-8', errors='replace')):
                found = next((c for c in (root / include, path.parent / include) if c.is_file()), None)
                if found is None:
                    continue  # made by the build (moc)
                found = found.resolve()
                used = owners.get(found)
                if used is None:
                    faults.append(f'{rel}: {include} is in no library\'s sources')
                elif name in used:
                    if away and found.parent != path.parent:
                        faults.append(f'{rel}: a file away from {name}\'s own folder includes {include}')
                elif not used & below:
                    faults.append(f'{rel}: {name} does not link {"/".join(sorted(used))}, which {include} belongs to')
    for fault in faults:
        print(fault)
    print(f'{checked} files of {len(targets)} targets checked, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
