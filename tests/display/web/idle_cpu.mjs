// The CPU the browser's renderer uses while the page rests, measured (not checked).
//   node idle_cpu.mjs PAGE_DIR [SECONDS] [RUNS]   (NPM_DIR: where npm ci put
//   playwright-core; CHROMIUM: the browser to run)
// Each run starts the browser afresh, opens the page served on 127.0.0.1, waits for
// the main menu (its cursor blinking), and reads the CPU time of the browser's
// renderer processes from /proc over SECONDS; then the same at the sky map, where
// nothing moves. Prints each run, then the medians and the machine's load.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { servePage } from './static_server.mjs';

const { chromium } = createRequire(path.join(process.env.NPM_DIR, 'package.json'))('playwright-core');
const [pageDir, secondsArg = '10', runsArg = '5'] = process.argv.slice(2);
const seconds = Number(secondsArg), runs = Number(runsArg);

const { server, url } = await servePage(pageDir);

// The renderer processes of the browser this script started (its descendants),
// not those of any other browser on the machine: the pages' renderers, and
// those of the browser's own interface (--top-chrome-webui), kept apart.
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
  const found = { pages: [], ui: [] };
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        const cmd = fs.readFileSync(`/proc/${child}/cmdline`, 'latin1');
        if (cmd.includes('--type=renderer')) found[cmd.includes('--top-chrome-webui') ? 'ui' : 'pages'].push(child);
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
// Percent of a core used by the pages' renderers and by all renderers at rest.
async function atRest(page) {
  await page.waitForFunction(() => Module.velmoPage.settled(), null, { timeout: 20000 });
  await page.waitForTimeout(3000);  // the cursor's canvas takes over from its box after 2 s
  const { pages, ui } = renderers();
  const p0 = cpuNs(pages), u0 = cpuNs(ui), t0 = process.hrtime.bigint();
  await page.waitForTimeout(seconds * 1000);
  const p = cpuNs(pages) - p0, u = cpuNs(ui) - u0, elapsed = Number(process.hrtime.bigint() - t0);
  return { page: (100 * p) / elapsed, all: (100 * (p + u)) / elapsed, pages: pages.length, ui: ui.length };
}

const loadavg = () => fs.readFileSync('/proc/loadavg', 'latin1').split(' ').slice(0, 3).join(' ');
const load0 = loadavg();
const figures = { menu: [], menuAll: [], sky: [], skyAll: [] };
for (let run = 1; run <= runs; ++run) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 1000 }, deviceScaleFactor: 1 })).newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 20000 });
  const m = await atRest(page);
  await page.keyboard.press('Enter');
  const s = await atRest(page);
  await browser.close();
  figures.menu.push(m.page);
  figures.menuAll.push(m.all);
  figures.sky.push(s.page);
  figures.skyAll.push(s.all);
  console.log(`run ${run}: main menu ${m.page.toFixed(3)} % (all renderers ${m.all.toFixed(3)} %), ` +
              `sky map ${s.page.toFixed(3)} % (${s.all.toFixed(3)} %) of a core; ` +
              `${m.pages} page and ${m.ui} interface renderer processes, ${seconds} s each`);
}
server.close();
const median = (v) => {
  const s = [...v].sort((a, b) => a - b), h = s.length >> 1;
  return s.length % 2 ? s[h] : (s[h - 1] + s[h]) / 2;
};
const f = (k) => median(figures[k]).toFixed(2);
console.log(`median of ${runs} runs, the page's renderer (with the browser interface's renderer): ` +
            `main menu, the cursor blinking ${f('menu')} % (${f('menuAll')} %), ` +
            `sky map, nothing moving ${f('sky')} % (${f('skyAll')} %) of a core; ` +
            `load ${load0} before, ${loadavg()} after`);
