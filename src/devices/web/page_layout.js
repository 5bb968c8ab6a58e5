// Where the page's controls go (linked in before web_page.js): never in the
// picture's way, so they never cost it a whole scale. Beside the picture where
// the page is wide enough, under it where there is room, else over its lower
// right corner, shown only while the pointer is on them or one has the focus.
// On a phone held upright the hint to turn it goes under the picture too.
Module.velmoLayout = (function () {
  'use strict';
  const stage = document.getElementById('stage');
  const bar = document.getElementById('bar');
  const turn = document.getElementById('turn');
  const GAP = 8;  // CSS pixels between the picture and the controls

  // The picture's box in CSS pixels.
  function arrange(left, top, width, height) {
    const room = stage.getBoundingClientRect();
    const right = room.width - left - width, below = room.height - top - height;
    bar.classList.remove('over');
    bar.classList.add('beside');
    let where = 'beside';
    if (bar.offsetWidth + 2 * GAP <= right) {
      bar.style.left = left + width + GAP + 'px';
      bar.style.top = top + 'px';
    } else {
      bar.classList.remove('beside');
      if (bar.offsetHeight + 2 * GAP <= below) {
        where = 'under';
        bar.style.left = Math.max(0, left + (width - bar.offsetWidth) / 2) + 'px';
        bar.style.top = top + height + GAP + 'px';
      } else {
        where = 'over';
        bar.classList.add('over');
        bar.style.left = left + width - bar.offsetWidth - GAP + 'px';
        bar.style.top = top + height - bar.offsetHeight - GAP + 'px';
      }
    }
    bar.dataset.place = where;
    turn.hidden = !(room.height > room.width);
    turn.style.left = left + 'px';
    turn.style.width = width + 'px';
    turn.style.top = top + height + (where === 'under' ? bar.offsetHeight + 2 * GAP : GAP) + 'px';
  }
  return { arrange };
})();
