// The page as an app, in Chromium: sharp at the common window sizes, usable on a
// phone, working offline, its manifest and icons, and what a screen reader gets.
//   node page_app_test.mjs PAGE_DIR REFS_DIR WORK_DIR   (NPM_DIR: where npm ci put
//   playwright-core and axe-core; CHROMIUM: the browser to run)
// The references are page_test.sh's headless PNGs and `render skymap --text`.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { checkPixels } from './pixels.mjs';
import { servePage } from './static_server.mjs';
import { scaled } from './deadline.mjs';

const npm = createRequire(path.join(process.env.NPM_DIR, 'package.json'));
const { chromium } = npm('playwright-core');
const axePath = npm.resolve('axe-core/axe.min.js');
const [pageDir, refs, work] = process.argv.slice(2);
let failures = 0;
const fail = (what) => {
  console.log(`FAIL: ${what}`);
  failures += 1;
};
const ref = (name) => fs.readFileSync(path.join(refs, name));

// A copy of the page, so that a new build can be served from it later.
const served = path.join(work, 'served');
fs.rmSync(served, { recursive: true, force: true });
fs.cpSync(pageDir, served, { recursive: true });
const { server, url } = await servePage(served);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const checker = await (await browser.newContext()).newPage();

async function open(options) {
  const context = await browser.newContext(Object.assign({ timezoneId: 'Europe/Tallinn' }, options));
  const page = await context.newPage();
  page.on('pageerror', (e) => fail(`page error: ${e.message}`));
  await page.clock.setFixedTime(new Date('1993-03-21T20:00:00Z'));  // 22:00 in Tallinn
  const missing = [];
  page.on('response', (r) => r.status() >= 400 && missing.push(`${r.status()} ${r.url()}`));
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
  return { context, page, missing };
}
const settle = (page) => page.waitForFunction(() => Module.velmoPage.settled(), null, { timeout: scaled(20000) });
// The picture's box in CSS pixels and how many device pixels it covers.
const pictureBox = (page) => page.evaluate(() => {
  const b = document.getElementById('screen').getBoundingClientRect(), d = devicePixelRatio;
  return { x: b.x, y: b.y, w: b.width, h: b.height, dx: Math.round(b.x * d), dy: Math.round(b.y * d),
           dw: Math.round(b.width * d), dh: Math.round(b.height * d) };
});
// The page's screenshot in device pixels, the picture's box cut out of it (a box
// may be a fraction of a CSS pixel wide, which a shot of the element rounds).
async function expectShown(page, name, refName) {
  await settle(page);
  const shot = await page.screenshot();
  fs.writeFileSync(path.join(work, `app.${name}.png`), shot);
  const b = await pictureBox(page);
  const c = await checkPixels(checker, shot, ref(refName), { x: b.dx, y: b.dy, w: b.dw, h: b.dh });
  if (c.differ > 0 && !c.cursor)
    fail(`${name}: ${c.inside} pixels inside frame pixels and ${c.between} at their edges are off, the first at ${c.first} (${c.shot} shows ${c.frame})`);
  return c;
}
// A frame pixel's centre (or a text cell's) as a point on the page.
async function cellPoint(page, col, row) {
  const b = await pictureBox(page);
  return { x: b.x + (((col - 1) * 8 + 4) * b.w) / 640, y: b.y + (((row - 1) * 16 + 8) * b.h) / 400 };
}

// ---- sharp at the common window sizes ----

for (const deviceScaleFactor of [1, 2])
  for (const [width, height] of [[1920, 960], [1366, 657], [1536, 730], [1280, 680]]) {
    const name = `${width}x${height}@${deviceScaleFactor}`;
    const { context, page } = await open({ viewport: { width, height }, deviceScaleFactor });
    const box = await pictureBox(page);
    const scale = box.dw / 640;
    const place = await page.evaluate(() => document.getElementById('bar').dataset.place);
    // The largest 4:3 box the page has room for, in device pixels.
    const fill = Math.min(width * deviceScaleFactor, Math.floor((height * deviceScaleFactor * 4) / 3));
    if (place !== 'beside') fail(`${name}: the controls are ${place} the picture, not beside it`);
    if (box.dw < 0.8 * fill) fail(`${name}: the picture is ${box.dw} device pixels wide of ${fill}`);
    const menu = await expectShown(page, `${name}.menu`, 'menu.png');
    await page.keyboard.press('Enter');
    const sky = await expectShown(page, `${name}.sky`, 'sky.png');
    for (const [c, what] of [[menu, 'menu'], [sky, 'sky map']])
      if (c.weighed > 0 && c.worstWeight > 0.25)
        fail(`${name} ${what}: an edge pixel's blend is ${c.worstWeight} off sharp bilinear's`);
    const whole = Number.isInteger(scale) && sky.weighed === 0;
    console.log(`${name}: ${box.dw}x${box.dh} device pixels, ${scale.toFixed(3)}x, ` +
                (whole ? 'a whole scale' : `sharp bilinear (edge blends within ${Math.max(menu.worstWeight, sky.worstWeight)})`) +
                `, controls ${place}`);
    await context.close();
  }

// ---- a phone held upright ----

{
  const { context, page } = await open({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                          isMobile: true, hasTouch: true });
  const box = await pictureBox(page);
  if (Math.round(box.w) !== 390) fail(`phone: the picture is ${box.w} pixels wide, not the page's 390`);
  if (!(await page.isVisible('#turn'))) fail('phone: no hint to turn the phone');
  const touchAction = await page.evaluate(() => getComputedStyle(document.getElementById('screen')).touchAction);
  if (touchAction !== 'pinch-zoom') fail(`phone: the picture's touch-action is ${touchAction}`);
  // Pinch zoom is the browser's: the page must not forbid it (this Chromium's synthetic
  // pinch zooms no page, so the zoom itself is not tried here).
  const viewportMeta = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
  if (/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/.test(viewportMeta)) fail(`phone: the page forbids zoom: ${viewportMeta}`);
  const cdp = await context.newCDPSession(page);
  const longTouch = async (p) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
    await page.waitForTimeout(700);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await expectShown(page, 'phone.menu', 'menu.png');
  await page.touchscreen.tap(...Object.values(await cellPoint(page, 8, 5)));  // VELMORAATI
  await expectShown(page, 'phone.sky', 'sky.png');
  await longTouch(await cellPoint(page, 40, 12));
  await expectShown(page, 'phone.back', 'menu.png');
  await page.touchscreen.tap(...Object.values(await cellPoint(page, 8, 6)));  // MURSELOKANTIV
  await expectShown(page, 'phone.year', 'year.png');
  await page.touchscreen.tap(...Object.values(await cellPoint(page, 40, 12)));  // a tap is Enter
  await expectShown(page, 'phone.calendar', 'calendar.png');
  // The year chart's words: what it is of, its legend, the times of the day it was opened on.
  const chartWords = await page.evaluate(() => [...document.getElementById('speech').children].map((p) => p.textContent));
  if (chartWords[1] !== 'MURSELOKANTIV 1993, TARTU, 58°23\'pl 26°45\'ip, GMT+02, efemeriid classic' ||
      !chartWords.some((l) => l.startsWith('Veenus: ')) || !chartWords.some((l) => l.startsWith('21. märts: päikesetõus ')))
    fail(`phone: at the year chart the live region says ${JSON.stringify(chartWords.slice(0, 3))}`);
  await longTouch(await cellPoint(page, 40, 12));
  await settle(page);
  const spoken = await page.locator('#speech').innerText();
  if (!spoken.includes('Valitud: MURSELOKANTIV')) fail(`phone: back at the menu, the live region says ${JSON.stringify(spoken.slice(0, 80))}`);
  else console.log(`phone: the menu, the sky map and the year chart by taps and long touches; the hint to turn it; at the chart the live region says "${chartWords.find((l) => l.startsWith('21. märts'))}"`);
  await context.close();
}

// ---- what a screen reader gets, and axe-core ----

const { context, page, missing } = await open({ viewport: { width: 1366, height: 657 } });
const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
if (focused !== 'screen') fail(`at load the focus is on ${focused}, not the picture`);
async function axe(where) {
  await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }));
  for (const v of result.violations) fail(`axe at ${where}: ${v.id} (${v.impact}): ${v.help}, ${v.nodes.length} element(s)`);
  return result.passes.length;
}
const speech = () => page.evaluate(() => [...document.getElementById('speech').children].map((p) => p.textContent));
await settle(page);
let lines = await speech();
if (lines[0] !== 'Valitud: VELMORAATI') fail(`the live region names ${JSON.stringify(lines[0])} at the main menu`);
if (!lines.some((l) => l.startsWith('Taevakaart, taevakalender ja tabelid.')))
  fail(`the live region lacks the menu's help line: ${JSON.stringify(lines)}`);
let passed = await axe('the main menu');
await page.keyboard.press('ArrowDown');
await settle(page);
lines = await speech();
if (lines[0] !== 'Valitud: MURSELOKANTIV') fail(`after a move down the live region names ${JSON.stringify(lines[0])}`);
await page.keyboard.press('ArrowUp');
await page.keyboard.press('Enter');
await settle(page);
lines = await speech();
const twin = fs.readFileSync(path.join(refs, 'sky.txt'), 'utf8').split('\n').filter((l) => l);
if (lines[0] !== '' || JSON.stringify(lines.slice(1, 4)) !== JSON.stringify(twin.slice(0, 3)))
  fail(`at the sky map the live region begins ${JSON.stringify(lines.slice(0, 4))}, not ${JSON.stringify(twin.slice(0, 3))}`);
else console.log(`live region: the current item at the main menu; at the sky map the text twin's ${lines.length - 1} lines, "${lines[1]}" first`);
passed += await axe('the sky map');
// The controls are reached by Tab, and back to the picture by Shift+Tab.
await page.keyboard.press('Tab');
const tabbed = await page.evaluate(() => document.activeElement.id);
await page.keyboard.press('Shift+Tab');
const back = await page.evaluate(() => document.activeElement.id);
if (tabbed !== 'snapshot' || back !== 'screen') fail(`Tab went to ${tabbed}, Shift+Tab back to ${back}`);
await page.keyboard.press('Escape');
await settle(page);
await page.keyboard.press('End');
await page.keyboard.press('Enter');
await page.waitForSelector('body[data-ended] #ended:not([hidden])', { timeout: scaled(10000) });
passed += await axe('the end');
console.log(`axe-core: no WCAG 2.1 A or AA violation at the main menu, the sky map and the end (${passed} checks passed)`);

// ---- the manifest, the icons and the favicon ----

const manifest = await page.evaluate(async () => {
  const link = document.querySelector('link[rel=manifest]');
  const m = await (await fetch(link.href)).json();
  const icons = [];
  for (const icon of m.icons) {
    const r = await fetch(new URL(icon.src, link.href));
    const bitmap = await createImageBitmap(await r.blob());
    icons.push(`${icon.sizes}:${r.status}:${r.headers.get('content-type')}:${bitmap.width}x${bitmap.height}`);
  }
  const favicon = await fetch(document.querySelector('link[rel=icon]').href);
  return { name: m.name, display: m.display, start: m.start_url, theme: m.theme_color, icons,
           favicon: `${favicon.status}:${(await favicon.arrayBuffer()).byteLength}` };
});
const iconsOk = manifest.icons.join() === '192x192:200:image/png:192x192,512x512:200:image/png:512x512';
if (manifest.name !== 'VELMORAATI ja MURSELOKANTIV' || manifest.display !== 'standalone' || !manifest.theme || !iconsOk)
  fail(`manifest: ${JSON.stringify(manifest)}`);
if (!manifest.favicon.startsWith('200:')) fail(`favicon: ${manifest.favicon}`);
if (missing.length) fail(`the page asked for what is not there: ${missing.join(', ')}`);
if (failures === 0) console.log(`manifest: ${manifest.display}, icons ${manifest.icons.map((i) => i.split(':')[0]).join(' and ')}; favicon ${manifest.favicon.split(':')[1]} bytes; no request failed`);
await context.close();

// ---- offline after one visit, and a new build taken up ----

{
  const { context, page } = await open({ viewport: { width: 1280, height: 680 } });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: scaled(10000) })
    .catch(() => fail('offline: the service worker does not take the page'));
  const started = Date.now();
  await page.reload();
  await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
  const cachedMs = await page.evaluate(() => Number(document.body.dataset.ready));
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
    await expectShown(page, 'offline.menu', 'menu.png');
    console.log(`offline: a reload shows the main menu (a visit from the cache: ${cachedMs} ms to the menu, ${Date.now() - started} ms in all)`);
  } catch (e) {
    fail(`offline: ${e.message.split('\n')[0]}`);
  }
  await context.setOffline(false);
  // A new build on the server: the next load installs it, the one after shows it.
  const index = path.join(served, 'index.html'), worker = path.join(served, 'service_worker.js');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<p id="new-build" hidden></p></body>'));
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'a-new-build'"));
  // The load that finds the new worker still shows the old build; the browser then
  // installs the new one in the background.
  await page.reload();
  await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
  // Installed and in charge: its cache the only one.
  let installed = false;
  for (const until = Date.now() + scaled(15000); !installed && Date.now() < until;) {
    const names = await page.evaluate(async () => caches.keys());
    installed = names.length === 1 && names[0].endsWith(' a-new-build');
    if (!installed) await page.waitForTimeout(200);
  }
  await page.reload();
  await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
  const shown = (await page.locator('#new-build').count()) > 0;
  if (!installed || !shown) fail(`a new build: installed ${installed}, shown ${shown}`);
  else console.log('update: a new build served is installed at the next load and shown at the one after; the old cache dropped');
  await context.close();
}

await browser.close();
server.close();
console.log(failures === 0 ? 'PASS' : `${failures} failure(s)`);
process.exit(failures === 0 ? 0 : 1);
