#!/usr/bin/env python3
"""Builds the star catalogue and the Milky Way outline compiled into the program.

Input: the data files of the npm package d3-celestial (BSD-3-Clause): stars.6.json
(Hipparcos stars to magnitude 6, J2000 positions), starnames.json (designations),
constellations.lines.json (stick figures) and mw.json (Milky Way outlines), plus
fixed_sky.json beside this script (the hand-chosen entries that are kept as they are).

Output: src/astro/catalogue_data.cpp (positions of all 177 entries and the 84 Milky
Way points), tests/astro/catalogue_sources.h (source star and magnitude of every
generated entry) and tests/astro/milky_way_edges.h (the two band edges, thinned), the
last two read only by the tests. See README.md for the method.
"""

import argparse
import itertools
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

EPOCH = 1975.0           # Julian epoch of the target equinox
RA_STEP = 0.25           # degrees (one minute of time)
DEC_STEP = 0.1           # degrees
CLASS2_COUNT = 72        # entries 28..99
CLASS3_COUNT = 74        # entries 100..173
FIGURE_MAG_LIMIT = 3.5   # faintest figure or asterism star taken into class 3
POOL_MAG_LIMIT = 3.5     # faintest star taken to fill class 3
DUPLICATE_RADIUS = 0.5   # degrees: a source star this close to a fixed entry is that entry
CLUSTER_RADIUS = 1.0     # degrees: stars of the Pleiades are the cluster entry 174
EDGE_SPACING = 1.0       # degrees between the edge points written for the tests
COMPANION_RADIUS = 0.3   # degrees: a fainter star this close to a chosen one is its companion

# The constellations named on the map, with the figure that the name stands for. For
# the two wagons the name is the asterism, not the whole bear.
LABELLED = ["UMa", "Ori", "Leo", "Cyg", "Sgr", "Aur", "Cru", "CMa", "UMi", "Vir",
            "And", "Car", "Cas", "Sco", "Gem", "Cen", "Eri", "Vel"]
# Stars of an asterism fainter than FIGURE_MAG_LIMIT (zeta and eta of the Little Dipper's
# bowl, 4.3 and 4.9) are left out: class 3 ends at magnitude 3.5.
ASTERISMS = {
    "Big Dipper": ("UMa", ["α", "β", "γ", "δ", "ε", "ζ", "η"]),
    "W of Cassiopeia": ("Cas", ["α", "β", "γ", "δ", "ε"]),
    "Little Dipper bowl": ("UMi", ["β", "γ", "ζ", "η"]),
    "Great Square of Pegasus": ("Peg", ["α", "β", "γ"]),  # the fourth corner is alpha And
}
FIGURE_FROM_ASTERISM = {"UMa": "Big Dipper", "UMi": "Little Dipper bowl"}

ARCSEC = math.pi / (180.0 * 3600.0)


# ---------------------------------------------------------------- geometry

def precess_from_j2000(ra_deg, dec_deg, epoch):
    """Rigorous precession (IAU 1976, Lieske et al. 1977) from J2000.0 to the epoch."""
    t = (epoch - 2000.0) / 100.0
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * ARCSEC
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * ARCSEC
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * ARCSEC
    a = math.radians(ra_deg)
    d = math.radians(dec_deg)
    A = math.cos(d) * math.sin(a + zeta)
    B = math.cos(theta) * math.cos(d) * math.cos(a + zeta) - math.sin(theta) * math.sin(d)
    C = math.sin(theta) * math.cos(d) * math.cos(a + zeta) + math.cos(theta) * math.sin(d)
    return (math.degrees(math.atan2(A, B) + z)) % 360.0, math.degrees(math.asin(C))


def separation(ra1, dec1, ra2, dec2):
    r = math.radians
    c = (math.sin(r(dec1)) * math.sin(r(dec2)) +
         math.cos(r(dec1)) * math.cos(r(dec2)) * math.cos(r(ra1 - ra2)))
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def round_step(x, step):
    # Halves away from zero, on the step count.
    n = x / step
    return math.floor(n + 0.5) * step if n >= 0 else -math.floor(-n + 0.5) * step


def round_ra(ra):
    return round_step(ra, RA_STEP) % 360.0


def round_dec(dec):
    return round(round_step(dec, DEC_STEP), 1)


# ---------------------------------------------------------------- stars

class Star:
    def __init__(self, hip, mag, ra2000, dec2000, info):
        self.hip = hip
        self.mag = mag
        self.ra2000, self.dec2000 = ra2000, dec2000
        self.ra, self.dec = precess_from_j2000(ra2000, dec2000, EPOCH)
        self.info = info

    @property
    def con(self):
        return self.info.get("c", "")

    @property
    def bayer(self):
        return self.info.get("bayer", "")

    def label(self):
        desig = self.info.get("desig") or self.info.get("flam") or ""
        name = self.info.get("name") or ""
        text = f"{desig} {self.con}".strip() or f"HIP {self.hip}"
        return f"{text} ({name})" if name else text


def load_stars(data_dir):
    with open(os.path.join(data_dir, "stars.6.json"), encoding="utf-8") as f:
        features = json.load(f)["features"]
    with open(os.path.join(data_dir, "starnames.json"), encoding="utf-8") as f:
        names = json.load(f)
    stars = []
    for feat in features:
        ra, dec = feat["geometry"]["coordinates"]
        hip = int(feat["id"])
        stars.append(Star(hip, float(feat["properties"]["mag"]), ra % 360.0, dec,
                          names.get(str(hip), {})))
    return stars


def figure_members(data_dir, stars):
    """HIP numbers of the stars on each constellation's stick figure."""
    with open(os.path.join(data_dir, "constellations.lines.json"), encoding="utf-8") as f:
        features = json.load(f)["features"]
    # The figure vertices are the stars' own J2000 coordinates.
    by_position = {}
    for s in stars:
        by_position[(round(s.ra2000, 3), round(s.dec2000, 3))] = s.hip
    members = {}
    for feat in features:
        hips = set()
        for line in feat["geometry"]["coordinates"]:
            for ra, dec in line:
                key = (round(ra % 360.0, 3), round(dec, 3))
                if key in by_position:
                    hips.add(by_position[key])
        members[feat["id"]] = hips
    return members


def select_stars(stars, fixed_entries, members, report):
    fixed_stars = {i: p for i, p in fixed_entries.items() if i <= 27}
    cluster = fixed_entries[174]

    # Source stars that are the fixed entries themselves (or their close companions).
    taken = set()
    for i, (ra, dec) in sorted(fixed_stars.items()):
        near = [s for s in stars if separation(ra, dec, s.ra, s.dec) < DUPLICATE_RADIUS]
        near.sort(key=lambda s: s.mag)
        if not near:
            sys.exit(f"fixed entry {i} matches no source star")
        main = near[0]
        exact = (round_ra(main.ra) == ra and round_dec(main.dec) == dec)
        report.append(f"entry {i:3d} = HIP {main.hip} {main.label()} mag {main.mag}: "
                      f"1975 ({main.ra:.3f}, {main.dec:.3f}) -> ({round_ra(main.ra)}, "
                      f"{round_dec(main.dec)}), kept as ({ra}, {dec}){'' if exact else ' [differs]'}")
        for s in near:
            taken.add(s.hip)
            if s is not main and s.mag <= 5.0:
                report.append(f"          also skips HIP {s.hip} {s.label()} mag {s.mag}")
    for s in stars:
        if separation(cluster[0], cluster[1], s.ra, s.dec) < CLUSTER_RADIUS and s.mag <= 4.0:
            taken.add(s.hip)
            report.append(f"entry 174 (Pleiades) skips HIP {s.hip} {s.label()} mag {s.mag}")

    chosen = []  # (Star, reason)

    def is_companion(s):
        for c, _ in chosen:
            if separation(c.ra, c.dec, s.ra, s.dec) < COMPANION_RADIUS:
                report.append(f"skipped HIP {s.hip} {s.label()} mag {s.mag}: "
                              f"companion of HIP {c.hip}")
                return True
        for ra, dec in fixed_stars.values():
            if separation(ra, dec, s.ra, s.dec) < COMPANION_RADIUS:
                return True
        return False

    free = sorted((s for s in stars if s.hip not in taken), key=lambda s: (s.mag, s.hip))

    # Class 2: the brightest stars after the fixed ones.
    for s in free:
        if len(chosen) == CLASS2_COUNT:
            break
        if not is_companion(s):
            chosen.append((s, "brightest"))
    class2 = [c for c in chosen]
    in_class2 = {s.hip for s, _ in class2}

    # Class 3: first the figures (asterisms, then the labelled constellations' figures),
    # then the brightest of the rest.
    by_hip = {s.hip: s for s in stars}
    wanted = []
    for name, (con, letters) in ASTERISMS.items():
        for letter in letters:
            s = next((x for x in stars if x.con == con and x.bayer == letter), None)
            if s is None:
                sys.exit(f"{name}: no star {letter} {con}")
            if s.mag > FIGURE_MAG_LIMIT:
                report.append(f"{name}: HIP {s.hip} {s.label()} mag {s.mag} is fainter than "
                              f"{FIGURE_MAG_LIMIT}, left out")
                continue
            wanted.append((s, name))
    figure_stars = []
    for con in LABELLED:
        if con in FIGURE_FROM_ASTERISM:
            continue
        for hip in members.get(con, ()):
            s = by_hip[hip]
            if s.mag <= FIGURE_MAG_LIMIT:
                figure_stars.append((s, f"figure of {con}"))
    figure_stars.sort(key=lambda p: (p[0].mag, p[0].hip))
    wanted += figure_stars
    wanted += [(s, "brightest remaining") for s in free if s.mag <= POOL_MAG_LIMIT]

    class3 = []
    seen = set(in_class2) | taken
    for s, reason in wanted:
        if len(class3) == CLASS3_COUNT:
            break
        if s.hip in seen:
            continue
        seen.add(s.hip)
        if is_companion(s):
            continue
        chosen.append((s, reason))
        class3.append((s, reason))
    if len(class3) != CLASS3_COUNT:
        sys.exit("not enough stars for class 3")

    left_out = [(s, r) for s, r in figure_stars if s.hip not in seen]
    for s, r in left_out:
        report.append(f"figure star left out for lack of room: HIP {s.hip} {s.label()} "
                      f"mag {s.mag} ({r})")

    def by_mag(group):
        return sorted(group, key=lambda p: (p[0].mag, p[0].hip))

    return by_mag(class2), by_mag(class3)


# ---------------------------------------------------------------- Milky Way

def load_edges(data_dir):
    with open(os.path.join(data_dir, "mw.json"), encoding="utf-8") as f:
        features = json.load(f)["features"]
    outer = next(f for f in features if f["id"] == "ol1")
    rings = [ring for polygon in outer["geometry"]["coordinates"] for ring in polygon]
    rings.sort(key=len, reverse=True)
    # The two long rings are the band's edges; the short ones are dark lanes inside it.
    return [[(ra % 360.0, dec) for ra, dec in ring] for ring in rings[:2]]


def thin_ring(ring, spacing_deg):
    """Drops the closing duplicate and keeps points at least spacing_deg apart."""
    pts = ring[:-1] if ring[0] == ring[-1] else ring[:]
    out = [pts[0]]
    for p in pts[1:]:
        if separation(out[-1][0], out[-1][1], p[0], p[1]) >= spacing_deg:
            out.append(p)
    return out


def unwrap(path):
    """Continuous right ascensions along a path."""
    out = [path[0]]
    for ra, dec in path[1:]:
        prev = out[-1][0]
        ra += 360.0 * round((prev - ra) / 360.0)
        out.append((ra, dec))
    return out


def local_xy(p, dec_ref):
    return (p[0] * math.cos(math.radians(dec_ref)), p[1])


def seg_dist2(p, a, b):
    """Squared planar distance from p to segment ab (local coordinates)."""
    ref = (a[1] + b[1]) / 2.0
    px, py = local_xy(p, ref)
    ax, ay = local_xy(a, ref)
    bx, by = local_xy(b, ref)
    dx, dy = bx - ax, by - ay
    den = dx * dx + dy * dy
    u = 0.0 if den == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / den))
    ex, ey = ax + u * dx - px, ay + u * dy - py
    return ex * ex + ey * ey


def edge_cost(path, k0, k1, a, b):
    """Sum of squared distances of path points k0..k1 from the chord a-b."""
    return sum(seg_dist2(path[k], a, b) for k in range(k0, k1 + 1))


def place_anchors(path, anchors):
    """Path indices of the anchors in order, minimising the squared distances (the first
    anchor is at 0 and the last at the end)."""
    n = len(path)
    inner = anchors[1:-1]
    inf = float("inf")
    cost = [[separation(a[0] % 360, a[1], p[0] % 360, p[1]) ** 2 for p in path] for a in inner]
    best = [cost[0][k] if 0 < k < n - 1 else inf for k in range(n)]
    back = []
    for t in range(1, len(inner)):
        run_min, run_arg = inf, -1
        row, arg = [inf] * n, [-1] * n
        for k in range(n):
            if k > 0 and best[k - 1] < run_min:
                run_min, run_arg = best[k - 1], k - 1
            if 0 < k < n - 1 and run_min < inf:
                row[k], arg[k] = run_min + cost[t][k], run_arg
        back.append(arg)
        best = row
    k = min(range(n), key=lambda j: best[j])
    idx = [k]
    for arg in reversed(back):
        k = arg[k]
        idx.append(k)
    return [0] + idx[::-1] + [n - 1]


def resample(path, k0, k1, limit):
    pts = path[k0:k1 + 1]
    if len(pts) <= limit:
        return pts
    step = (len(pts) - 1) / (limit - 1)
    return [pts[round(i * step)] for i in range(limit)]


def free_vertices(sub, a, b, n):
    """n vertices taken from the path that best follow it between anchors a and b."""
    m = len(sub)
    if n == 0:
        return [], edge_cost(sub, 0, m - 1, a, b)
    inf = float("inf")
    point = lambda k: a if k == 0 else (b if k == m - 1 else sub[k])
    cost = {}

    def c(u, w):
        if (u, w) not in cost:
            cost[(u, w)] = edge_cost(sub, u, w, point(u), point(w))
        return cost[(u, w)]

    best = {0: (0.0, None)}
    layers = []
    for _ in range(n):
        layer = {}
        for w in range(1, m - 1):
            options = [(v[0] + c(u, w), u) for u, v in best.items() if u < w]
            if options:
                layer[w] = min(options)
        layers.append(layer)
        best = layer
    end = min((v[0] + c(u, m - 1), u) for u, v in best.items())
    chosen = [end[1]]
    for layer in reversed(layers[1:]):
        chosen.append(layer[chosen[-1]][1])
    chosen.reverse()
    return [sub[k] for k in chosen], end[0]


def grid_sequences(ra0, ra1, n):
    """Right ascensions for n intermediate points between ra0 and ra1 on multiples of 7.5,
    steps of 7.5 or 15 (a step touching an anchor off that grid may be 3.75 to 15)."""
    sign = 1.0 if ra1 > ra0 else -1.0

    def on_grid(x):
        return abs(x / 7.5 - round(x / 7.5)) < 1e-9

    def gap_ok(x, y, edge):
        g = abs(y - x)
        if on_grid(x) and on_grid(y):
            return abs(g - 7.5) < 1e-9 or abs(g - 15.0) < 1e-9
        return edge and 3.75 - 1e-9 <= g <= 15.0 + 1e-9

    out = []

    def extend(seq):
        last = seq[-1] if seq else ra0
        if len(seq) == n:
            if gap_ok(last, ra1, True):
                out.append(list(seq))
            return
        first = math.floor(last / 7.5) if sign > 0 else math.ceil(last / 7.5)
        for k in range(1, 4):
            g = (first + sign * k) * 7.5
            if sign * (g - last) <= 0 or sign * (ra1 - g) <= 0:
                continue
            if gap_ok(last, g, not seq):
                extend(seq + [g])

    extend([])
    return out


def grid_vertices(sub, a, b, n):
    """Best polyline with vertices where the path crosses grid meridians, if any."""
    best = (float("inf"), None)
    for seq in grid_sequences(a[0], b[0], n):
        crossings = []
        for g in seq:
            here = []
            for k in range(len(sub) - 1):
                (r0, d0), (r1, d1) = sub[k], sub[k + 1]
                if (r0 - g) * (r1 - g) <= 0 and r0 != r1:
                    u = (g - r0) / (r1 - r0)
                    here.append((k + u, (g, d0 + u * (d1 - d0))))
            if not here:
                break
            crossings.append(here)
        if len(crossings) != n:
            continue
        # Choose one crossing per meridian, in path order, by least squared distance.
        prev = {(-1.0, a): (0.0, None)}
        layers = []
        for here in crossings:
            layer = {}
            for s, p in here:
                options = []
                for (s0, p0), v in prev.items():
                    if s0 < s:
                        k0, k1 = max(0, math.ceil(s0)), math.floor(s)
                        options.append((v[0] + edge_cost(sub, k0, k1, p0, p), (s0, p0)))
                if options:
                    layer[(s, p)] = min(options)
            layers.append(layer)
            prev = layer
            if not prev:
                break
        if not prev:
            continue
        end = min((v[0] + edge_cost(sub, max(0, math.ceil(s0)), len(sub) - 1, p0, b), (s0, p0))
                  for (s0, p0), v in prev.items())
        if end[0] < best[0]:
            chain = [end[1]]
            for layer in reversed(layers[1:]):
                chain.append(layer[chain[-1]][1])
            best = (end[0], [p for _, p in reversed(chain)])
    return best[1], best[0]


def build_outline(ring, fixed, first, last, dec_range, report, pinned=frozenset()):
    anchors_idx = sorted(i for i in fixed if first <= i <= last)
    anchors = [tuple(fixed[i]) for i in anchors_idx]
    path = thin_ring(ring, 0.25)
    # Orient the ring so that right ascension grows along it, as in the outline.
    un = unwrap(path + [path[0]])
    if un[-1][0] < un[0][0]:
        path.reverse()
    start = min(range(len(path)),
                key=lambda k: separation(anchors[0][0], anchors[0][1], *path[k]))
    path = path[start:] + path[:start + 1]
    path = unwrap([(ra, dec) for ra, dec in path])
    shift = 360.0 * round((anchors[0][0] - path[0][0]) / 360.0)
    path = [(ra + shift, dec) for ra, dec in path]
    pos = place_anchors(path, anchors)

    # Anchors in the path's unwrapped right ascension.
    un_anchors = []
    for (ra, dec), k in zip(anchors, pos):
        ra += 360.0 * round((path[k][0] - ra) / 360.0)
        un_anchors.append((ra, dec))
    un_anchors[-1] = (un_anchors[-1][0] + (360.0 if un_anchors[-1][0] <= un_anchors[0][0] else 0.0),
                      un_anchors[-1][1])

    points = {}
    for t in range(len(anchors) - 1):
        i, j = anchors_idx[t], anchors_idx[t + 1]
        a, b = un_anchors[t], un_anchors[t + 1]
        points[i] = anchors[t]
        n = j - i - 1
        if n == 0:
            continue
        sub = resample(path, pos[t], pos[t + 1], 90)
        fv, fcost = free_vertices(sub, a, b, n)
        gv, gcost = grid_vertices(sub, a, b, n)
        # The grid is preferred unless it follows the edge clearly worse; next to a pinned
        # point, which lies off the edge, the costs say little and the grid is taken.
        near_pin = i in pinned or j in pinned
        if gv is not None and (near_pin or gcost <= 4.0 * fcost + 4.0 * len(sub)):
            verts, how = gv, f"grid (cost {gcost:.0f}, free {fcost:.0f})"
            verts = [(g % 360.0, float(round(d))) for g, d in verts]
        else:
            verts, how = fv, f"free (cost {fcost:.0f}, grid {'none' if gv is None else f'{gcost:.0f}'})"
            verts = [(round_ra(r), float(round(d))) for r, d in verts]
        report.append(f"milky way {i}..{j}: {how}")
        for k, (ra, dec) in enumerate(verts, start=i + 1):
            held = min(max(dec, dec_range[0]), dec_range[1])
            if held != dec:
                report.append(f"milky way {k}: declination {dec:.0f} held at {held:.0f}")
            points[k] = (ra, held)
    points[last] = anchors[-1]
    return [points[k] for k in range(first, last + 1)]


def build_milky_way(data_dir, fixed_mw, report):
    edges = load_edges(data_dir)
    fixed = {int(k): v for k, v in fixed_mw["fixed"].items()}
    result = {}
    used = set()
    rings = []
    for (first, last), dec_range in zip(fixed_mw["outlines"], fixed_mw["dec_ranges"]):
        anchors = [fixed[i] for i in sorted(fixed) if first <= i <= last]
        # The edge that passes closest to this outline's fixed points.
        def fit(ring):
            return sum(min(separation(a[0], a[1], r[0], r[1]) for r in ring[::10]) for a in anchors)
        k = min((k for k in range(len(edges)) if k not in used), key=lambda k: fit(edges[k]))
        used.add(k)
        rings.append(edges[k])
        report.append(f"outline {first}..{last}: ring {k} of ol1 ({len(edges[k])} points)")
        anchors_here = dict(fixed)
        pinned = set()
        outline = build_outline(edges[k], anchors_here, first, last, dec_range, report)
        # Each outline reaches both ends of its range. Where none of its points does, one free
        # point is pinned on the end: the most extreme point itself when it is free, else its
        # free neighbour, put one grid step (7.5 deg) further along. The outline is then fitted
        # again with that point as one more anchor.
        for end in (dec_range[1], dec_range[0]):
            decs = [p[1] for p in outline]
            if end in decs:
                continue
            ext = max(range(len(outline)), key=lambda i: decs[i] if end > 0 else -decs[i])
            idx = first + ext
            if idx not in anchors_here:
                pin_idx, pin = idx, (outline[ext][0], float(end))
            else:
                side = next(d for d in (1, -1) if first < idx + d < last and idx + d not in anchors_here)
                ra = (outline[ext][0] + 7.5 * side) % 360.0
                pin_idx, pin = idx + side, (ra, float(end))
            report.append(f"milky way {pin_idx}: pinned at ({fmt(pin[0], 2)}, {pin[1]:.0f}) so that "
                          f"outline {first}..{last} reaches {end:+d}")
            anchors_here[pin_idx] = list(pin)
            pinned.add(pin_idx)
            outline = build_outline(edges[k], anchors_here, first, last, dec_range, report, pinned)
        for offset, p in enumerate(outline):
            result[first + offset] = p
    return [result[i] for i in range(1, len(result) + 1)], rings


# ---------------------------------------------------------------- output

def fmt(x, decimals):
    text = f"{x:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0")
        if text.endswith("."):
            text += "0"
    if text in ("-0.0",):
        text = "0.0"
    return text


def write_catalogue(path, entries, milky_way, version, sources):
    lines = []
    w = lines.append
    w("// Generated by tools/starcat/starcat.py; do not edit, rerun the tool (tools/starcat/README.md).")
    w("//")
    w(f"// Source: the npm package d3-celestial {version} (BSD-3-Clause, Olaf Frohn), files")
    w("// data/stars.6.json (Hipparcos J2000 positions, magnitudes), data/starnames.json,")
    w("// data/constellations.lines.json and data/mw.json.")
    w("// Entries 1-27 and 174-177 are the program's fixed choices (tools/starcat/fixed_sky.json).")
    w("// Entries 28-99: the 72 brightest remaining stars; 100-173: the stars of the Big Dipper,")
    w("// the W of Cassiopeia, the Little Dipper's bowl and the Great Square of Pegasus, then the")
    w(f"// stick-figure stars of the labelled constellations, all to magnitude {FIGURE_MAG_LIMIT}, then the")
    w("// brightest remaining; each class ordered by magnitude. Positions precessed rigorously")
    w(f"// (IAU 1976) from J2000.0 to the equinox {EPOCH} (proper motion not applied), RA rounded")
    w(f"// to {RA_STEP} deg, Dec to {DEC_STEP} deg.")
    w("// Milky Way: the fixed points kept, the others taken where the two edge rings of the outer")
    w("// outline (ol1) cross meridians on a 7.5 deg grid, or, where the edge turns back, the ring")
    w("// points that follow it best; declinations rounded to whole degrees and held within each")
    w("// outline's range (first -71..59, second -59..69), one point pinned on each end that no")
    w("// point reaches.")
    w('#include "astro/catalogue_data.h"')
    w("")
    w("namespace velmo::astro::catalogue_data {")
    w("")
    w("namespace {")
    w("")
    w("// Index 0 unused.")
    w(f"constexpr std::array<SkyPoint, {len(entries) + 1}> entries{{{{")
    w("    {0.0, 0.0},")
    for i, (ra, dec) in enumerate(entries, start=1):
        note = sources.get(i, "")
        w(f"    {{{fmt(ra, 2)}, {fmt(dec, 1)}}},  // {i}{' ' + note if note else ''}")
    w("}};")
    w("")
    w("// Index 0 unused.")
    w(f"constexpr std::array<SkyPoint, {len(milky_way) + 1}> milky_way{{{{")
    w("    {0.0, 0.0},")
    for i, (ra, dec) in enumerate(milky_way, start=1):
        w(f"    {{{fmt(ra, 2)}, {fmt(dec, 1)}}},  // {i}")
    w("}};")
    w("")
    w("}  // namespace")
    w("")
    w(f"const std::array<SkyPoint, {len(entries) + 1}>& catalogue_entries() {{ return entries; }}")
    w("")
    w(f"const std::array<SkyPoint, {len(milky_way) + 1}>& milky_way_points() {{ return milky_way; }}")
    w("")
    w("}  // namespace velmo::astro::catalogue_data")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_sources(path, generated, version):
    lines = []
    w = lines.append
    w("#pragma once")
    w("// Generated by tools/starcat/starcat.py; do not edit, rerun the tool.")
    w(f"// Source star and visual magnitude of each generated catalogue entry (d3-celestial {version}),")
    w("// for the tests only.")
    w("#include <array>")
    w("")
    w("namespace velmo::astro::test {")
    w("")
    w("struct CatalogueSource {")
    w("  int index;")
    w("  int hip;")
    w("  double mag;")
    w("};")
    w("")
    w(f"inline constexpr std::array<CatalogueSource, {len(generated)}> catalogue_sources{{{{")
    for index, star in generated:
        w(f"    {{{index}, {star.hip}, {fmt(star.mag, 2)}}},  // {star.label()}")
    w("}};")
    w("")
    w("}  // namespace velmo::astro::test")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_edges(path, rings, version):
    lines = []
    w = lines.append
    w("#pragma once")
    w("// Generated by tools/starcat/starcat.py; do not edit, rerun the tool.")
    w(f"// The two edges of the Milky Way (d3-celestial {version}, mw.json, ol1) that the outlines")
    w(f"// follow, one point every {EDGE_SPACING} deg or more, for the tests only.")
    w("#include <array>")
    w("")
    w("#include \"astro/catalogue.h\"")
    w("")
    w("namespace velmo::astro::test {")
    for k, ring in enumerate(rings, start=1):
        pts = thin_ring(ring, EDGE_SPACING)
        w("")
        w(f"inline constexpr std::array<SkyPoint, {len(pts)}> milky_way_edge{k}{{{{")
        row = []
        for ra, dec in pts:
            row.append(f"{{{ra:.2f}, {dec:.2f}}}")
            if len(row) == 6:
                w("    " + ", ".join(row) + ",")
                row = []
        if row:
            w("    " + ", ".join(row) + ",")
        w("}};")
    w("")
    w("}  // namespace velmo::astro::test")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", help="the data/ directory of an installed d3-celestial")
    parser.add_argument("--catalogue", default=os.path.join(REPO, "src", "astro", "catalogue_data.cpp"))
    parser.add_argument("--sources", default=os.path.join(REPO, "tests", "astro", "catalogue_sources.h"))
    parser.add_argument("--edges", default=os.path.join(REPO, "tests", "astro", "milky_way_edges.h"))
    args = parser.parse_args()

    with open(os.path.join(HERE, "fixed_sky.json"), encoding="utf-8") as f:
        fixed = json.load(f)
    fixed_entries = {int(k): (float(v[0]), float(v[1])) for k, v in fixed["entries"].items()}
    version = "?"
    package = os.path.join(args.data_dir, "..", "package.json")
    if os.path.exists(package):
        with open(package, encoding="utf-8") as f:
            version = json.load(f).get("version", "?")

    report = []
    stars = load_stars(args.data_dir)
    members = figure_members(args.data_dir, stars)
    class2, class3 = select_stars(stars, fixed_entries, members, report)

    entries = [None] * 177
    sources = {}
    generated = []
    for i, p in fixed_entries.items():
        entries[i - 1] = p
    for index, (s, reason) in enumerate(class2 + class3, start=28):
        entries[index - 1] = (round_ra(s.ra), round_dec(s.dec))
        sources[index] = f"{s.label()}, mag {s.mag}, {reason}"
        generated.append((index, s))
    for index, (s, reason) in enumerate(class2 + class3, start=28):
        report.append(f"{index:3d} ({round_ra(s.ra):7.2f}, {round_dec(s.dec):5.1f}) "
                      f"mag {s.mag:5.2f} HIP {s.hip:6d} {s.label()} [{reason}]")
    report.append(f"class 2 magnitudes {class2[0][0].mag} .. {class2[-1][0].mag}; "
                  f"class 3 magnitudes {min(s.mag for s, _ in class3)} .. {max(s.mag for s, _ in class3)}")

    milky_way, rings = build_milky_way(args.data_dir, fixed["milky_way"], report)

    write_catalogue(args.catalogue, entries, milky_way, version, sources)
    write_sources(args.sources, generated, version)
    write_edges(args.edges, rings, version)
    print("\n".join(report))


if __name__ == "__main__":
    main()
