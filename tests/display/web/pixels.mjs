// Screenshots of the page against the headless PNGs, pixel by pixel, in a page of
// the browser (which decodes both).
//
// The canvas shows a frame of fw x fh pixels in a box of sw x sh device pixels.
// A device pixel that lies inside one frame pixel must show it exactly; one that
// straddles the edge between frame pixels must show a colour between theirs. So a
// whole scale shows every frame pixel as k x k device pixels, and between whole
// scales every frame pixel is as large as its neighbours to within one device
// pixel. Sharp bilinear (the frame enlarged k times with nearest pixels, then
// scaled down to the box linearly) gives a straddling pixel the weight
// t - (k (i + 1) - 1) of the right-hand pixel, t = (X + 0.5) k fw / sw - 0.5 the
// sample's position among the enlarged pixels: the check measures each
// straddling pixel's weight against it (nearest neighbour gives 0 or 1).
// crop: the picture's box {x, y, w, h} in the shot's pixels; none: all of it.
export async function checkPixels(checker, shot, ref, crop = null) {
  return checker.evaluate(async ([a, b, box]) => {
    const load = async (b64, part) => {
      const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const { x, y, w, h } = part || { x: 0, y: 0, w: bitmap.width, h: bitmap.height };
      const c = new OffscreenCanvas(w, h).getContext('2d');
      c.drawImage(bitmap, -x, -y);
      return c.getImageData(0, 0, w, h);
    };
    const s = await load(a, box), r = await load(b, null);
    // Along one axis: the frame pixels device pixel X covers, and the expected weight
    // of the second where it covers two.
    const axis = (sn, fn) => {
      const k = Math.max(1, Math.ceil(sn / fn)), out = [];
      for (let X = 0; X < sn; ++X) {
        const first = Math.min(fn - 1, Math.floor((X * fn) / sn));
        const last = Math.min(fn - 1, Math.ceil(((X + 1) * fn) / sn) - 1);
        const t = ((X + 0.5) * k * fn) / sn - 0.5;
        out.push({ first, last, weight: Math.min(1, Math.max(0, t - (k * (first + 1) - 1))) });
      }
      return out;
    };
    const xs = axis(s.width, r.width), ys = axis(s.height, r.height);
    const TOLERANCE = 3;  // of 255, for rounding in the browser's filter
    let inside = 0, between = 0, weighed = 0, worstWeight = 0, first = null;
    const cells = new Set();  // the cell rows and the columns where the cursor may differ
    let outsideCursor = 0, left = Infinity, right = -1;
    const at = (img, x, y, ch) => img.data[(y * img.width + x) * 4 + ch];
    for (let Y = 0; Y < s.height; ++Y) {
      const ry = ys[Y];
      for (let X = 0; X < s.width; ++X) {
        const rx = xs[X];
        let bad = false;
        if (rx.first === rx.last && ry.first === ry.last) {
          for (let ch = 0; ch < 3; ++ch) bad = bad || at(s, X, Y, ch) !== at(r, rx.first, ry.first, ch);
          if (bad) ++inside;
        } else {
          for (let ch = 0; ch < 3; ++ch) {
            let lo = 255, hi = 0;
            for (let y = ry.first; y <= ry.last; ++y)
              for (let x = rx.first; x <= rx.last; ++x) {
                lo = Math.min(lo, at(r, x, y, ch));
                hi = Math.max(hi, at(r, x, y, ch));
              }
            const v = at(s, X, Y, ch);
            bad = bad || v < lo - TOLERANCE || v > hi + TOLERANCE;
          }
          if (bad) ++between;
          // The weight, across one edge of two colours that differ well.
          if (!bad && ry.first === ry.last && rx.last === rx.first + 1) {
            let ch = 0, span = 0;
            for (let c = 0; c < 3; ++c) {
              const d = at(r, rx.last, ry.first, c) - at(r, rx.first, ry.first, c);
              if (Math.abs(d) > Math.abs(span)) (span = d), (ch = c);
            }
            if (Math.abs(span) >= 80) {
              const w = (at(s, X, Y, ch) - at(r, rx.first, ry.first, ch)) / span;
              worstWeight = Math.max(worstWeight, Math.abs(w - rx.weight));
              ++weighed;
            }
          }
        }
        if (!bad) continue;
        first = first || `(${X},${Y})`;
        // Text frames may differ in the blinking cursor: the bottom two rows of one cell.
        // The cursor's box lies on whole CSS pixels: it may reach a pixel or two beyond.
        const yc = ((Y + 0.5) * r.height) / s.height, m = yc % 16;
        if (r.height === 400 && (m >= 12 || m < 1)) {
          cells.add(Math.floor(yc / 16) - (m < 1 ? 1 : 0));
          left = Math.min(left, rx.first);
          right = Math.max(right, rx.last);
        } else {
          ++outsideCursor;
        }
      }
    }
    const differ = inside + between;
    return { shot: `${s.width}x${s.height}`, frame: `${r.width}x${r.height}`, differ, inside, between, first,
             cursor: differ > 0 && outsideCursor === 0 && cells.size === 1 && right - left <= 10,
             weighed, worstWeight: Number(worstWeight.toFixed(3)) };
  }, [shot.toString('base64'), ref.toString('base64'), crop]);
}
