#!/usr/bin/env python3
"""Fails on includes that break the folder layering, on SDL headers outside the
parts of the engine that talk to SDL, and on circles of quoted includes.

Usage: tools/check_layers.py [ROOT]   (ROOT defaults to the repository root)
Prints one line per problem and exits 1 if there is any.
"""
import os
import re
import sys

# From the ground up. A folder may include its own row and the rows below it;
# folders sharing a row may include each other.
LAYERS = [
    ["engine"],
    ["core"],
    ["util"],
    ["services"],
    ["elements", "characters", "weapons", "machines", "plants", "animals"],
    ["world"],
    ["maps"],
    ["ui"],
    ["app"],
    # Tests, benchmarks and fuzz targets may include anything.
    ["tests", "bench", "fuzz"],
]

# Only these may include SDL headers: the platform and render parts of the engine,
# and the texture file, which loads and saves PNG pictures through SDL2_image.
SDL_ALLOWED_DIRS = ["engine/platform/", "engine/render/"]
SDL_ALLOWED_FILES = ["engine/Texture.cpp"]

SOURCE_EXTS = (".h", ".hpp", ".cpp", ".cc", ".inl")
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SDL = re.compile(r'^\s*#\s*include\s*[<"](SDL[^>"]*)[>"]')

RANK = {folder: rank for rank, row in enumerate(LAYERS) for folder in row}


def source_files(root):
    for folder in sorted(RANK):
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXTS):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def read_lines(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def sdl_allowed(rel):
    return rel in SDL_ALLOWED_FILES or any(rel.startswith(d) for d in SDL_ALLOWED_DIRS)


def find_cycles(graph):
    """One circle per strongly connected group of files (Tarjan, iterative)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1 or node in graph[node]:
                    groups.append(set(group))
    return [circle_in(graph, group) for group in groups]


def circle_in(graph, group):
    """A shortest path from the group's first file back to itself, inside the group."""
    first = min(group)
    came_from = {first: None}
    queue = [first]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph[node]):
            if child not in group:
                continue
            if child == first:
                path = [node]
                while came_from[path[-1]] is not None:
                    path.append(came_from[path[-1]])
                return list(reversed(path)) + [first]
            if child not in came_from:
                came_from[child] = node
                queue.append(child)
    return [first, first]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    problems = []
    graph = {}
    files = list(source_files(root))
    known = set(files)
    for rel in files:
        graph.setdefault(rel, set())
        from_folder = rel.split("/", 1)[0]
        for number, line in enumerate(read_lines(root, rel), 1):
            sdl = SDL.match(line)
            if sdl and not sdl_allowed(rel):
                problems.append(f"{rel}:{number}: {from_folder} -> SDL ({sdl.group(1)})")
                continue
            quoted = QUOTED.match(line)
            if not quoted:
                continue
            target = quoted.group(1)
            to_folder = target.split("/", 1)[0]
            if to_folder in RANK and RANK[to_folder] > RANK[from_folder]:
                problems.append(f"{rel}:{number}: {from_folder} -> {to_folder} ({target})")
            # Quoted includes are resolved from the root; a bare name from the including file's folder.
            local = os.path.dirname(rel) + "/" + target
            if target in known:
                graph[rel].add(target)
            elif local in known:
                graph[rel].add(local)
    for circle in find_cycles(graph):
        problems.append("include circle: " + " -> ".join(circle))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
