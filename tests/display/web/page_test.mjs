// Drives the web page in Chromium and compares each state with its headless PNG.
//   node page_test.mjs PAGE_DIR REFS_DIR WORK_DIR   (NPM_DIR: where npm ci put
//   playwright-core; CHROMIUM: the browser to run)
// The browser's clock is fixed and its zone is Europe/Tallinn, so the program
// starts at the moment the headless run is given with --now.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

import { checkPixels } from './pixels.mjs';
import { servePage } from './static_server.mjs';
import { scaled } from './deadline.mjs';

const { chromium } = createRequire(path.join(process.env.NPM_DIR, 'package.json'))('playwright-core');
const [pageDir, refs, work] = process.argv.slice(2);
let failures = 0;
const fail = (what) => {
  console.log(`FAIL: ${what}`);
  failures += 1;
};

const { server, url } = await servePage(pageDir);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM,
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const context = await browser.newContext({
  viewport: { width: 1280, height: 1000 },
  deviceScaleFactor: 1,
  hasTouch: true,
  timezoneId: 'Europe/Tallinn',
  acceptDownloads: true,
});
// The tone, as the page asks Web Audio for it.
await context.addInitScript(() => {
  const tones = (window.velmoTones = { starts: 0, stops: 0, types: [], hz: [] });
  const { start, stop } = OscillatorNode.prototype;
  OscillatorNode.prototype.start = function (...args) {
    tones.starts += 1;
    tones.types.push(this.type);
    return start.apply(this, args);
  };
  OscillatorNode.prototype.stop = function (...args) {
    tones.stops += 1;
    return stop.apply(this, args);
  };
  const { setValueAtTime } = AudioParam.prototype;
  AudioParam.prototype.setValueAtTime = function (value, ...rest) {
    tones.hz.push(value);
    return setValueAtTime.call(this, value, ...rest);
  };
});
let page = await context.newPage();
page.on('pageerror', (e) => fail(`page error: ${e.message}`));
await page.clock.setFixedTime(new Date('1993-03-21T20:00:00Z'));  // 22:00 in Tallinn
const checker = await context.newPage();
await page.bringToFront();

// ---- the picture ----

const settle = () => page.waitForFunction(() => Module.velmoPage.settled(), null, { timeout: scaled(20000) });
const canvasBox = () => page.locator('#screen').boundingBox();

async function compare(shot, refName) {
  return checkPixels(checker, shot, fs.readFileSync(path.join(refs, refName)));
}

async function expect(name, refName, view = { width: 1280, height: 960 }) {
  // After a change of the page's size the program places the picture when it takes the event.
  await page.waitForFunction(([w, h]) => {
    const box = document.getElementById('screen').getBoundingClientRect();
    return Math.round(box.width) === w && Math.round(box.height) === h;
  }, [view.width, view.height], { timeout: scaled(5000) }).catch(() => {});
  await settle();
  const box = await canvasBox();
  if (Math.round(box.width) !== view.width || Math.round(box.height) !== view.height)
    fail(`${name}: the picture is ${box.width}x${box.height}, not ${view.width}x${view.height}`);
  const shot = await page.locator('#screen').screenshot();
  fs.writeFileSync(path.join(work, `${name}.shot.png`), shot);
  const c = await compare(shot, refName);
  if (c.differ === 0) console.log(`${name}: identical (${c.shot} shows ${c.frame})`);
  else if (c.cursor) console.log(`${name}: identical but for the cursor (${c.shot} shows ${c.frame})`);
  else fail(`${name}: ${c.differ} pixels differ from ${refName}, the first at ${c.first} (${c.shot} shows ${c.frame})`);
}

// Letters of an Estonian keyboard: key down with the letter as its key, as the
// browser reports them from that layout (the test's tool knows only US keys).
const cdp = await context.newCDPSession(page);
async function typeLetters(text) {
  for (const c of text) {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: c, text: c, unmodifiedText: c });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: c });
  }
}
const keys = async (...names) => {
  for (const k of names) await page.keyboard.press(k);
};
// The centre of a frame pixel (or of a text cell) as a point on the page.
async function pagePoint(x, y, frameW, frameH) {
  const box = await canvasBox();
  return { x: box.x + ((x + 0.5) * box.width) / frameW, y: box.y + ((y + 0.5) * box.height) / frameH };
}
const cellPoint = (col, row) => pagePoint((col - 1) * 8 + 4, (row - 1) * 16 + 8, 640, 400);

// ---- the states ----

const started = Date.now();
await page.goto(url);
await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
const readyMs = Number(await page.evaluate(() => document.body.dataset.ready));

await expect('menu', 'menu.png');

// At rest the program stays in one wait while the page blinks the cursor: the
// picture shows the cursor's cell as the headless frame does and then differing
// there alone, by turns.
async function expectBlink(name, refName) {
  await page.evaluate(() => {
    const pageSide = Module.velmoPage, wait = pageSide.wait;
    let waits = 0;
    pageSide.wait = (...args) => (++waits, wait.apply(pageSide, args));
    window.velmoRestEnded = () => ((pageSide.wait = wait), waits);
  });
  const states = new Set(), start = Date.now();
  for (let i = 0; i < 40 && (states.size < 2 || Date.now() - start < 1500); ++i) {
    const c = await compare(await page.locator('#screen').screenshot(), refName);
    states.add(c.differ === 0 ? 'as headless' : c.cursor ? 'the cursor differs' : `${c.differ} pixels differ`);
    await page.waitForTimeout(70 * (i % 4));  // shots out of step with the blink
  }
  const waits = await page.evaluate(() => window.velmoRestEnded());
  const seconds = ((Date.now() - start) / 1000).toFixed(1);
  if (waits !== 0) fail(`${name}: at rest the program waited ${waits} more times in ${seconds} s`);
  if ([...states].sort().join() !== 'as headless,the cursor differs') fail(`${name}: the cursor does not blink: ${[...states]}`);
  else console.log(`${name}: no program code ran for ${seconds} s; the cursor blinked`);
}
// Just after the start the box itself blinks; later the canvas in it (see web_page.js).
await expectBlink('rest', 'menu.png');
await keys('ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
await expect('options', 'options.png');
await keys('ArrowDown', 'Enter', 'Enter');
await expect('coordinates', 'coord.png');
// õ from the keyboard, the rest from the on-screen keyboard's field.
await typeLetters('õ');
await page.click('#keyboard');
await page.mouse.move(1, 1);  // off the controls, which show over the picture while pointed at
await cdp.send('Input.insertText', { text: 'äöü°' });
await expect('typed', 'typed.png');
await keys('Enter');
await expect('message', 'message.png');
await keys('Escape');
await expect('again', 'again.png');
// The message box sounded 1000 Hz as a square wave, and the tone stopped.
const tones = await page.evaluate(() => window.velmoTones);
if (tones.starts !== 1 || tones.stops !== 1 || tones.types[0] !== 'square' || !tones.hz.includes(1000))
  fail(`the message box's tone: ${JSON.stringify(tones)}`);
else console.log(`tone: ${tones.hz.join(', ')} Hz, ${tones.types[0]}, started and stopped`);
await keys('Escape', 'Escape');
await expect('back', 'back.png');
let p = await cellPoint(8, 7);  // TABELID
await page.mouse.click(p.x, p.y);
await expect('tables', 'tables.png');
await keys('Escape', 'ArrowUp', 'ArrowUp', 'Enter');
await expect('sky', 'sky.png');
await keys(' ');
await expect('sky.step', 'sky2.png');
await keys('Escape', 'ArrowDown', 'Enter');
await expect('year', 'year.png');
await keys('Enter');
await expect('calendar', 'calendar.png');
// The button under the picture saves it too: here the 640x480 graphics frame.
let download = page.waitForEvent('download', { timeout: scaled(10000) });
await page.click('#snapshot');
await page.mouse.move(1, 1);
const savedChart = path.join(work, 'snapshot.calendar.png');
await (await download).saveAs(savedChart);
const chart = await compare(fs.readFileSync(savedChart), 'calendar.png');
if (chart.shot !== '640x480' || chart.differ !== 0) fail(`the button saved a ${chart.shot} picture, ${chart.differ} pixels off`);
else console.log('button: the saved PNG is the 640x480 frame');
await settle();
p = await pagePoint(100, 50, 640, 480);  // the right button stands for Esc
await page.mouse.click(p.x, p.y, { button: 'right' });
await expect('end', 'end.png');
await expectBlink('rest.later', 'end.png');

// The snapshot key saves the canvas as PNG: the frame itself.
download = page.waitForEvent('download', { timeout: scaled(10000) });
await keys('F12');
const saved = path.join(work, 'snapshot.png');
await (await download).saveAs(saved);
const s = await compare(fs.readFileSync(saved), 'end.png');
if (s.shot !== '640x400' || !(s.differ === 0 || s.cursor)) fail(`F12 saved a ${s.shot} picture, ${s.differ} pixels off`);
else console.log('F12: the saved PNG is the 640x400 frame');

// A smaller page: no whole scale fills it, so the picture fills the room at 4:3.
await page.setViewportSize({ width: 1000, height: 700 });
const room = await page.locator('#stage').boundingBox();
const w = Math.min(room.width, Math.floor((room.height * 4) / 3));
await expect('end.resized', 'end.png', { width: w, height: Math.floor((w * 3) / 4) });
await page.setViewportSize({ width: 1280, height: 1000 });
await expect('end.restored', 'end.png');

// A tap is a click of the left button.
p = await cellPoint(8, 7);
await page.touchscreen.tap(p.x, p.y);
await expect('tables.tap', 'tables2.png');

// A long press is the right button: the tables view closes as with Esc.
await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
await page.waitForTimeout(700);
await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
await expect('tables.long_press', 'back2.png');

// The help pages, from the help file inside the page.
await keys('ArrowDown', 'Enter');
await expect('help', 'help.png');
await keys('Enter');
await expect('help.page', 'help_page.png');

// VÄLJA: a line that the program has ended, and a link that starts it again.
await keys('Escape', 'Escape', 'ArrowDown', 'ArrowDown', 'Enter');
try {
  await page.waitForSelector('body[data-ended="0"] #ended:not([hidden])', { timeout: scaled(10000) });
  console.log(`VÄLJA: "${(await page.locator('#ended').innerText()).trim()}"`);
  await page.click('#ended a');
  await page.waitForSelector('body[data-ready]:not([data-ended])', { timeout: scaled(20000) });
  await expect('restarted', 'menu.png');
  // A fault in the program ends the page the same way, saying so.
  await page.evaluate(() => { try { abort('a test of the page'); } catch (e) {} });
  await page.waitForSelector('body[data-ended="fault"] #ended:not([hidden])', { timeout: scaled(5000) });
  console.log(`fault: "${(await page.locator('#ended').innerText()).trim()}"`);
  await page.reload();
  await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
} catch (e) {
  fail(`after VÄLJA: ${e.message.split('\n')[0]}`);
}

// The other adapters, from the page's address: EGA's 640x350 and the
// monochrome 720x348, each shown at 4:3.
for (const mode of ['ega', 'herc']) {
  await page.goto(`${url}?graphics=${mode}`);
  await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
  await keys('Enter');
  await expect(`sky.${mode}`, `sky.${mode}.png`);
}
// Two device pixels to the page's pixel: the picture is 640x480 on the page and
// 1280x960 on the screen, the cursor on the device pixels of its rows.
const main = page;
const dense = await browser.newContext({ viewport: { width: 640, height: 520 }, deviceScaleFactor: 2,
                                         timezoneId: 'Europe/Tallinn' });
page = await dense.newPage();
await page.clock.setFixedTime(new Date('1993-03-21T20:00:00Z'));
await page.goto(url);
await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });
await expect('menu.dense', 'menu.png', { width: 640, height: 480 });
await keys('ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'ArrowDown', 'Enter', 'Enter');
await expect('coordinates.dense', 'coord.png', { width: 640, height: 480 });
await dense.close();
page = main;

await page.goto(url);
await page.waitForSelector('body[data-ready]', { timeout: scaled(20000) });

// ---- figures (measured, not checked) ----

let gzip = 0;
for (const f of fs.readdirSync(pageDir)) gzip += zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length;
console.log(`page: ${(gzip / 1024).toFixed(0)} KiB gzip; load to main menu ${readyMs} ms`);

await browser.close();
server.close();
console.log(failures === 0 ? `PASS (${((Date.now() - started) / 1000).toFixed(1)} s)` : `${failures} failure(s)`);
process.exit(failures === 0 ? 0 : 1);
