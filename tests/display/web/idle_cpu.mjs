// The CPU the browser uses for the page at rest, measured (not checked): the
// page's renderer and the GPU process, which composites every frame it makes.
//   node idle_cpu.mjs PAGE_DIR [SECONDS] [RUNS]   (NPM_DIR: where npm ci put
//   playwright-core; CHROMIUM: the browser to run)
// Each run starts the browser afresh, opens the page served on 127.0.0.1 and reads
// the CPU time of the browser's processes from /proc: at the main menu while its
// cursor blinks (from 3 s to 9 s after the last change), at the main menu left
// alone for SECONDS once the blink has stopped (10 s after the last change), and at
// the sky map over SECONDS from 3 s after it was drawn (and 40 s after the start),
// where nothing moves. Prints each run, then the medians
// and the machine's load.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { servePage } from './static_server.mjs';

const { chromium } = createRequire(path.join(process.env.NPM_DIR, 'package.json'))('playwright-core');
const [pageDir, secondsArg = '10', runsArg = '5'] = process.argv.slice(2);
const seconds = Number(secondsArg), runs = Number(runsArg);

const { server, url } = await servePage(pageDir);

// The processes of the browser this script started (its descendants), not those
// of any other browser on the machine: the pages' renderers, those of the
// browser's own interface (--top-chrome-webui), and the GPU process, kept apart.
function renderers() {
  const children = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const ppid = fs.readFileSync(`/proc/${d}/stat`, 'latin1').split(') ')[1].split(' ')[1];
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(d);
    } catch {}
  }
  const found = { pages: [], ui: [], gpu: [] };
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        const cmd = fs.readFileSync(`/proc/${child}/cmdline`, 'latin1');
        if (cmd.includes('--type=renderer')) found[cmd.includes('--top-chrome-webui') ? 'ui' : 'pages'].push(child);
        else if (cmd.includes('--type=gpu-process')) found.gpu.push(child);
      } catch {}
      walk(child);
    }
  };
  walk(String(process.pid));
  return found;
}
// CPU time in ns: the sum over each process's threads (the scheduler's count).
function cpuNs(pids) {
  let sum = 0;
  for (const pid of pids) {
    let threads = [];
    try { threads = fs.readdirSync(`/proc/${pid}/task`); } catch {}
    for (const t of threads)
      try { sum += Number(fs.readFileSync(`/proc/${pid}/task/${t}/schedstat`, 'latin1').split(' ')[0]); } catch {}
  }
  return sum;
}
// Percent of a core used over ms: by the pages' renderers, by them and the GPU
// process, and by all of those and the interface's renderers.
async function cpuOver(page, ms) {
  const { pages, ui, gpu } = renderers();
  const p0 = cpuNs(pages), g0 = cpuNs(gpu), u0 = cpuNs(ui), t0 = process.hrtime.bigint();
  await page.waitForTimeout(ms);
  const p = cpuNs(pages) - p0, g = cpuNs(gpu) - g0, u = cpuNs(ui) - u0, elapsed = Number(process.hrtime.bigint() - t0);
  return { page: (100 * p) / elapsed, gpu: (100 * (p + g)) / elapsed, all: (100 * (p + g + u)) / elapsed,
           processes: `${pages.length} page, ${gpu.length} GPU and ${ui.length} interface` };
}
const settled = (page) => page.waitForFunction(() => Module.velmoPage.settled(), null, { timeout: 20000 });

const loadavg = () => fs.readFileSync('/proc/loadavg', 'latin1').split(' ').slice(0, 3).join(' ');
const load0 = loadavg();
const phases = ['blinking', 'rest', 'sky'];
const figures = {};
for (const k of phases) figures[k] = { page: [], gpu: [], all: [] };
const pct = (v) => v.toFixed(3);
for (let run = 1; run <= runs; ++run) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 1000 }, deviceScaleFactor: 1 })).newPage();
  const loaded = Date.now();
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 20000 });
  await settled(page);
  // The cursor's canvas takes over from its box after 2 s; the blink stops 10 s after the change.
  await page.waitForTimeout(3000);
  const got = { blinking: await cpuOver(page, 6000) };
  await page.waitForTimeout(1500);
  got.rest = await cpuOver(page, seconds * 1000);
  await page.keyboard.press('Enter');
  await settled(page);
  // As long as at the menu after a change, and past the browser's own work about 30 s
  // after it starts (a burst in the page's and the interface's renderers, page or none).
  await page.waitForTimeout(Math.max(3000, 40000 - (Date.now() - loaded)));
  got.sky = await cpuOver(page, seconds * 1000);
  await browser.close();
  for (const k of phases) for (const f of ['page', 'gpu', 'all']) figures[k][f].push(got[k][f]);
  const line = (k) => `${pct(got[k].page)} + GPU = ${pct(got[k].gpu)} % (with the interface ${pct(got[k].all)} %)`;
  console.log(`run ${run}: main menu, cursor blinking: renderer ${line('blinking')}; ` +
              `main menu at rest: renderer ${line('rest')}; sky map: renderer ${line('sky')}; ` +
              `${got.rest.processes} processes`);
}
server.close();
const median = (v) => {
  const s = [...v].sort((a, b) => a - b), h = s.length >> 1;
  return s.length % 2 ? s[h] : (s[h - 1] + s[h]) / 2;
};
const f = (k, field) => median(figures[k][field]).toFixed(2);
const summary = (k) => `renderer ${f(k, 'page')} %, renderer + GPU ${f(k, 'gpu')} % (with the interface ${f(k, 'all')} %)`;
console.log(`median of ${runs} runs, of a core: main menu while the cursor blinks (6 s) ${summary('blinking')}; ` +
            `main menu at rest, the blink stopped (${seconds} s) ${summary('rest')}; ` +
            `sky map, nothing moving (${seconds} s) ${summary('sky')}; load ${load0} before, ${loadavg()} after`);
