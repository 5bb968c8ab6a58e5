// What a screen reader hears (linked in before web_page.js): a polite live
// region that mirrors the screen in lines of text, the text screen's rows or a
// graphics picture's words, with the current item of a menu first. Only the
// lines that change are rewritten, so a reader hears what changed: a move in a
// menu names the new item (and its help line), a new screen reads out whole.
Module.velmoSpeech = (function () {
  'use strict';
  const region = document.getElementById('speech');
  const current = document.createElement('p');
  region.appendChild(current);
  const lines = [];  // the <p> of each line after the current item

  function setText(node, text) {
    if (node.textContent !== text) node.textContent = text;
  }

  // Lines as they are now; the current item's text, or '' when none.
  function show(texts, item) {
    setText(current, item ? `Valitud: ${item}` : '');
    while (lines.length > texts.length) lines.pop().remove();
    while (lines.length < texts.length) lines.push(region.appendChild(document.createElement('p')));
    texts.forEach((t, i) => setText(lines[i], t));
    document.body.dataset.spoken = String(Number(document.body.dataset.spoken || 0) + 1);
  }
  return {
    // From the program: UTF-8 lines joined by newlines.
    screen(text, item) { show(text ? text.split('\n') : [], item); },
    say(texts) { show(texts, ''); },
  };
})();
