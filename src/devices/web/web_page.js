// The page's side of the web device (linked in before the program's own
// JavaScript). Input events wait in a queue that the program takes after each
// wait or yield; the program's idle wait is a promise that the next event
// resolves, so a page at rest runs no code (the browser blinks the cursor).
// Where the controls go is page_layout.js's; what a screen reader hears, page_speech.js's.
Module.velmoPage = (function () {
  'use strict';
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  // The frame at its own size (what F12 saves), and the canvas shown, which holds it
  // enlarged by whole factors with nearest pixels (see place).
  const frameCanvas = document.createElement('canvas');
  const frameContext = frameCanvas.getContext('2d', { alpha: false });
  const context = canvas.getContext('2d', { alpha: false });
  let scaleX = 1, scaleY = 1;
  // The cursor is a box over the canvas. Once the page has settled, a one-pixel
  // canvas with the low-latency context fills it: its pixel goes to the browser's
  // compositor as a frame of its own, so a blink restyles nothing and needs no
  // frame of the page, and a page at rest costs a timer and one pixel drawn each
  // half-period (a third of the box's own blink). Until then the box itself
  // blinks, its opacity toggled: Chromium can lose for good the pixels of such a
  // canvas made while its window is new. Browsers without that mode draw it as
  // an ordinary canvas.
  const cursorBox = document.getElementById('cursor');
  const CURSOR_CANVAS_AFTER_MS = 2000;
  let cursorPixel = null;
  let cursorColour = '';
  let cursorLit = false;
  setTimeout(() => {
    const pixel = document.createElement('canvas');
    pixel.width = pixel.height = 1;
    cursorBox.appendChild(pixel);
    const context = pixel.getContext('2d', { desynchronized: true });
    requestAnimationFrame(() => requestAnimationFrame(() => {  // the page has shown it
      cursorPixel = context;
      cursorBox.style.background = '';
      cursorBox.style.opacity = '';
      paintCursor(cursorLit);
    }));
  }, CURSOR_CANVAS_AFTER_MS);
  let blink = 0;
  let blinkEnds = 0;
  let cursorShown = false;
  // The blink stops this long after the last input or change, the cursor left on, as
  // desktop text cursors stop: a page left alone then makes no frames at all.
  const BLINK_FOR_MS = 10000;
  let viewX = 0, viewY = 0;  // where the picture's box is, in device pixels
  const events = [];
  let wake = null;  // ends the program's idle wait
  let finished = false;

  const KEY = 1, POINTER_DOWN = 2, POINTER_UP = 3, RESIZE = 4;

  function push(event) {
    events.push(event);
    if (event.kind !== RESIZE) keepBlinking();
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  // ---- keyboard and pointer ----

  addEventListener('keydown', (e) => {
    if (finished) return;
    if (e.key === 'F12') {
      e.preventDefault();
      snapshot();
      return;
    }
    // Left to the browser: reload, fullscreen, its own shortcuts, a composition in
    // progress, and an on-screen keyboard's keys, whose text comes as input below;
    // Tab (which the program does nothing with) moves to the page's controls, and a
    // control with the focus takes its own keys.
    if (e.key === 'F5' || e.key === 'F11' || e.key === 'Tab' || e.isComposing || (e.ctrlKey && e.shiftKey)) return;
    if (e.target instanceof HTMLButtonElement || e.target instanceof HTMLAnchorElement) return;
    if (e.key === 'Unidentified' || e.key === 'Process') return;
    e.preventDefault();
    audio.prepare();
    push({ kind: KEY, key: e.key, ctrl: e.ctrlKey, alt: e.altKey, meta: e.metaKey });
  });

  // An on-screen keyboard types into a hidden field, which the keyboard button
  // focuses (a page cannot summon one otherwise); each character becomes a key.
  const typing = document.getElementById('typing');
  const keyboard = document.getElementById('keyboard');
  if (typing && keyboard) {
    if (navigator.maxTouchPoints > 0) keyboard.hidden = false;
    keyboard.addEventListener('click', () => typing.focus());
    typing.addEventListener('input', (e) => {
      if (finished || e.isComposing) return;
      audio.prepare();
      if (e.inputType === 'deleteContentBackward') push({ kind: KEY, key: 'Backspace' });
      for (const c of typing.value) push({ kind: KEY, key: c === '\n' ? 'Enter' : c });
      typing.value = '';
    });
    typing.addEventListener('compositionend', () => typing.dispatchEvent(new Event('input')));
  }

  // Offsets into the canvas's box in device pixels, and the box's size: the
  // program finds the picture pixel under them by the rule it scales with.
  function where(e) {
    const box = canvas.getBoundingClientRect();
    const d = devicePixelRatio || 1;
    return {
      x: Math.floor((e.clientX - box.left) * d),
      y: Math.floor((e.clientY - box.top) * d),
      vw: Math.round(box.width * d),
      vh: Math.round(box.height * d),
    };
  }
  // (No object spread here: the build's JavaScript minifier does not read it.)
  // A touch or a pen has no second button: a tap is the left button, a press held
  // for LONG_PRESS_MS the right one (Esc). Its click is sent when it is lifted.
  const LONG_PRESS_MS = 500;
  let touch = null;
  canvas.addEventListener('pointerdown', (e) => {
    if (finished) return;
    e.preventDefault();
    canvas.focus();
    audio.prepare();
    canvas.setPointerCapture(e.pointerId);  // its release comes here even off the canvas
    if (e.pointerType === 'mouse') push(Object.assign({ kind: POINTER_DOWN, button: e.button }, where(e)));
    else if (!touch) touch = Object.assign({ id: e.pointerId, at: e.timeStamp }, where(e));
  });
  function lifted(e, cancelled) {
    if (finished) return;
    if (e.pointerType === 'mouse') {
      push(Object.assign({ kind: POINTER_UP, button: e.button }, where(e)));
    } else if (touch && touch.id === e.pointerId) {
      const button = e.timeStamp - touch.at >= LONG_PRESS_MS ? 2 : 0;
      if (!cancelled) {
        push(Object.assign({}, touch, { kind: POINTER_DOWN, button }));
        push(Object.assign({}, touch, { kind: POINTER_UP, button }));
      }
      touch = null;
    }
  }
  canvas.addEventListener('pointerup', (e) => lifted(e, false));
  canvas.addEventListener('pointercancel', (e) => lifted(e, true));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  addEventListener('resize', () => push({ kind: RESIZE }));
  // A page zoomed or moved to another screen changes its device pixels, maybe with no resize.
  (function watchDensity() {
    const query = matchMedia(`(resolution: ${devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      push({ kind: RESIZE });
      watchDensity();
    }, { once: true });
  })();

  // ---- the tone: a square wave, the audio context suspended while silent ----

  const audio = {
    context: null,
    oscillator: null,
    quiet: 0,
    // Browsers let a page start audio only from a user's key or tap.
    prepare() {
      if (this.context || !window.AudioContext) return;
      try {
        this.context = new AudioContext();
        this.context.suspend();
      } catch (err) {
        this.context = null;
      }
    },
    start(hz) {
      const ctx = this.context;
      if (!ctx) return;
      clearTimeout(this.quiet);
      ctx.resume();
      if (!this.oscillator) {
        const gain = ctx.createGain();
        gain.gain.value = 0.15;
        gain.connect(ctx.destination);
        this.oscillator = ctx.createOscillator();
        this.oscillator.type = 'square';
        this.oscillator.connect(gain);
        this.oscillator.start();
      }
      this.oscillator.frequency.setValueAtTime(hz, ctx.currentTime);
    },
    stop() {
      if (!this.oscillator) return;
      this.oscillator.stop();
      this.oscillator.disconnect();
      this.oscillator = null;
      clearTimeout(this.quiet);
      this.quiet = setTimeout(() => this.context.suspend(), 2000);
    },
  };

  // ---- the picture as PNG ----

  function snapshot() {
    frameCanvas.toBlob((blob) => {
      if (!blob) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = 'velmoraati.png';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  }
  const button = document.getElementById('snapshot');
  if (button)
    button.addEventListener('click', () => {
      snapshot();
      canvas.focus();  // keys go on to the program, not to the button
    });

  // A turn for the browser that is not held back like a zero timeout.
  const channel = new MessageChannel();
  const yielded = [];
  channel.port1.onmessage = () => yielded.shift()();

  // Every input and every change of the screen blinks the cursor afresh.
  function keepBlinking() {
    blinkEnds = performance.now() + BLINK_FOR_MS;
    if (cursorShown && !blink) startBlink();
  }
  function startBlink(halfPeriodMs) {
    let on = true;
    paintCursor(on);
    blink = setInterval(() => {
      if (performance.now() >= blinkEnds) {
        stopBlink();
        paintCursor(true);
      } else {
        paintCursor((on = !on));
      }
    }, halfPeriodMs || blinkHalfPeriodMs);
  }
  function stopBlink() {
    clearInterval(blink);
    blink = 0;
  }
  let blinkHalfPeriodMs = 500;

  function paintCursor(on) {
    cursorLit = on;
    if (!cursorPixel) {
      cursorBox.style.background = cursorColour;
      cursorBox.style.opacity = on ? '1' : '0';
    } else if (on) {
      cursorPixel.fillStyle = cursorColour;
      cursorPixel.fillRect(0, 0, 1, 1);
    } else {
      cursorPixel.clearRect(0, 0, 1, 1);
    }
  }

  let ready = false;
  // A fault that stops the program ends the page as an exit would, with a new start offered.
  Module.onAbort = () => Module.velmoPage.ended(null);

  return {
    // The program waits for input with none queued (what a test waits for).
    settled() { return wake !== null && events.length === 0; },
    wait(ms, onInput) {
      if (onInput && !ready) {
        // The program waits for the first time: it has started (ms since the page began to load).
        ready = true;
        document.body.dataset.ready = String(Math.round(performance.now()));
      }
      if (onInput && events.length) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = 0;
        const done = () => {
          clearTimeout(timer);
          if (wake === done) wake = null;
          resolve();
        };
        if (ms >= 0) timer = setTimeout(done, ms);
        if (onInput) wake = done;
      });
    },
    yieldNow() {
      return new Promise((resolve) => {
        yielded.push(resolve);
        channel.port2.postMessage(0);
      });
    },
    nextEvent(fields, key, keySize) {
      const e = events.shift();
      if (!e) return 0;
      const f = [e.ctrl, e.alt, e.meta, e.button, e.x, e.y, e.vw, e.vh];
      for (let i = 0; i < f.length; ++i) HEAP32[(fields >> 2) + i] = f[i] | 0;
      stringToUTF8(e.key || '', key, keySize);
      return e.kind;
    },
    room(size) {
      const box = stage.getBoundingClientRect();
      const d = devicePixelRatio || 1;
      HEAP32[size >> 2] = Math.floor(box.width * d);
      HEAP32[(size >> 2) + 1] = Math.floor(box.height * d);
      HEAP32[(size >> 2) + 2] = Number.isInteger(d) ? d : 1;
    },
    // The picture's box: viewW x viewH device pixels at (x, y). The canvas holds the
    // frame enlarged by the smallest whole factors that reach the box's size: at a
    // whole scale that is the box itself, pixel for pixel; between whole scales the
    // browser scales it down with linear filtering ("sharp bilinear"), so every frame
    // pixel is as large as any other to within one device pixel and only its edges
    // blend.
    place(frameW, frameH, x, y, viewW, viewH) {
      if (frameCanvas.width !== frameW || frameCanvas.height !== frameH) {
        frameCanvas.width = frameW;
        frameCanvas.height = frameH;
      }
      scaleX = Math.max(1, Math.ceil(viewW / frameW));
      scaleY = Math.max(1, Math.ceil(viewH / frameH));
      if (canvas.width !== frameW * scaleX || canvas.height !== frameH * scaleY) {
        canvas.width = frameW * scaleX;  // which clears it and its settings
        canvas.height = frameH * scaleY;
        context.imageSmoothingEnabled = false;
        context.drawImage(frameCanvas, 0, 0, canvas.width, canvas.height);
      }
      canvas.classList.toggle('whole', canvas.width === viewW && canvas.height === viewH);
      const d = devicePixelRatio || 1;
      viewX = x;
      viewY = y;
      canvas.style.left = x / d + 'px';
      canvas.style.top = y / d + 'px';
      canvas.style.width = viewW / d + 'px';
      canvas.style.height = viewH / d + 'px';
      Module.velmoLayout.arrange(x / d, y / d, viewW / d, viewH / d);
    },
    // The cursor's box over the canvas, blinked here: a page waiting for input
    // runs a timer and no program code, and the canvas is not redrawn.
    cursor(x, y, w, h, rgb, halfPeriodMs) {
      stopBlink();
      cursorShown = w > 0;
      if (w <= 0) {
        paintCursor(false);
        return;
      }
      const style = cursorBox.style, d = devicePixelRatio || 1;
      style.left = (viewX + x) / d + 'px';
      style.top = (viewY + y) / d + 'px';
      style.width = w / d + 'px';
      style.height = h / d + 'px';
      cursorColour = '#' + rgb.toString(16).padStart(6, '0');
      blinkHalfPeriodMs = halfPeriodMs;
      blinkEnds = performance.now() + BLINK_FOR_MS;
      startBlink();
    },
    draw(rgba, w, h, x, y, dw, dh) {
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
      frameContext.putImageData(new ImageData(pixels, w, h), 0, 0, x, y, dw, dh);
      context.drawImage(frameCanvas, x, y, dw, dh, x * scaleX, y * scaleY, dw * scaleX, dh * scaleY);
    },
    tone(hz) { audio.start(hz); },
    toneOff() { audio.stop(); },
    // status: the program's exit status, or null after a fault.
    ended(status) {
      finished = true;
      audio.stop();
      canvas.hidden = true;
      cursorBox.hidden = true;
      stopBlink();
      document.getElementById('bar').style.display = 'none';
      document.getElementById('turn').hidden = true;
      const line = document.getElementById('ended');
      if (status === null) line.firstChild.textContent = 'Programm katkes vea tõttu. ';
      else if (status !== 0) line.firstChild.textContent = `Programm lõpetas töö (olek ${status}). `;
      line.hidden = false;
      line.querySelector('a').focus();
      Module.velmoSpeech.say([line.textContent.trim()]);
      document.body.dataset.ended = status === null ? 'fault' : String(status);
    },
  };
})();
