// The page around the game: the start button (a click lets sound play), the
// scene scaled to the page, full screen, typing on a phone, the farewell
// after "Izhod" and a start-up error shown on the page.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const start = document.getElementById('start');
  const startButton = document.getElementById('start-button');
  const progress = document.getElementById('progress');
  const typing = document.getElementById('typing');
  const errors = [];

  // The canvas is the whole page: the game picks its layout by the page's
  // shape (upright on a phone held upright), scales its scene into it with
  // the aspect kept and maps the mouse and touches back.
  function fit() {
    canvas.style.width = window.innerWidth + 'px';
    canvas.style.height = window.innerHeight + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  document.getElementById('fullscreen-button').addEventListener('click', () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  });

  function show(panel) {
    for (const id of ['start', 'farewell', 'failure']) {
      document.getElementById(id).hidden = id !== panel;
    }
  }

  // Typing on a phone: its on-screen keyboard types into a focused text
  // field and often sends no keys, so what changes in the field is passed
  // on as typed text and erasures. Keys a real keyboard sends reach the
  // game directly, and the field only follows them.
  let entryOpen = false, lastValue = '', keyTyped = false;
  function focusTyping() {
    typing.value = lastValue = '';
    typing.focus({preventScroll: true});
  }
  typing.addEventListener('keydown', (e) => {
    keyTyped = e.key !== undefined && e.key !== 'Unidentified' && e.keyCode !== 229;
  });
  typing.addEventListener('input', () => {
    const now = typing.value;
    if (!keyTyped && entryOpen) {
      const before = Array.from(lastValue), after = Array.from(now);
      let same = 0;
      while (same < before.length && same < after.length && before[same] === after[same]) same++;
      for (let i = same; i < before.length; i++) Module.ccall('lestvomat_type_key', null, ['number'], [8]);
      const added = after.slice(same).join('');
      if (added) Module.ccall('lestvomat_type_text', null, ['string'], [added]);
    }
    keyTyped = false;
    lastValue = now;
  });
  // A finger is the mouse: the first finger on the scene presses, moves
  // and releases the left button where it is. (SDL's own mapping of touches
  // is switched off in pre.js: in this SDL it moves no mouse.) A touch while
  // the name box is open brings the keyboard back up.
  let finger = null;
  function asMouse(kind, touch, buttons) {
    canvas.dispatchEvent(new MouseEvent(kind, {
      bubbles: true, cancelable: true, clientX: touch.clientX, clientY: touch.clientY,
      screenX: touch.screenX, screenY: touch.screenY, button: 0, buttons: buttons,
    }));
  }
  canvas.addEventListener('touchstart', (e) => {
    e.preventDefault();
    if (finger !== null) return;
    const touch = e.changedTouches[0];
    finger = touch.identifier;
    asMouse('mousemove', touch, 0);
    asMouse('mousedown', touch, 1);
  }, {passive: false});
  canvas.addEventListener('touchmove', (e) => {
    e.preventDefault();
    for (const touch of e.changedTouches) if (touch.identifier === finger) asMouse('mousemove', touch, 1);
  }, {passive: false});
  const lift = (e) => {
    e.preventDefault();
    for (const touch of e.changedTouches) {
      if (touch.identifier !== finger) continue;
      finger = null;
      asMouse('mouseup', touch, 0);
      if (entryOpen) focusTyping();
    }
  };
  canvas.addEventListener('touchend', lift, {passive: false});
  canvas.addEventListener('touchcancel', lift, {passive: false});

  window.Module = {
    canvas: canvas,
    noImageDecoding: true,
    // The page is the game's window: always as --window.
    arguments: ['--window'],
    print: (text) => console.log(text),
    printErr: (text) => { console.warn(text); errors.push(text); },
    monitorRunDependencies: (left) => {
      // Only the start button is left to wait for.
      if (left === 1 && startButton.disabled && startGo) {
        startButton.disabled = false;
        startButton.textContent = 'Začni igro';
        progress.textContent = '';
        keepOffline();
      }
      // Once the game runs, what it waits for are the picture sets fetched
      // after the start: each change may be one that came (a set writes its
      // files at once, so one word to the game a set). Not only at none
      // left: a set that cannot be fetched never leaves.
      if (gameRuns && !picturesToTell) {
        picturesToTell = true;
        setTimeout(() => {
          picturesToTell = false;
          Module.ccall('lestvomat_pictures_arrived', null, [], []);
        });
      }
    },
    onRuntimeInitialized: () => {
      gameRuns = true;
      for (const set of PICTURE_SETS) if (!picturesAsked.has(set)) loadScript('pictures-' + set + '.js', true);
    },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) progress.textContent = Math.round(100 * m[1] / m[2]) + ' %';
    },
    lestvomatStartGate: (go) => { startGo = go; },
    lestvomatTextEntry: (open) => {
      entryOpen = open;
      if (open) {
        focusTyping();
      } else {
        typing.blur();
        canvas.focus({preventScroll: true});
      }
    },
    lestvomatEnded: (code) => {
      entryOpen = false;
      if (code === 0) {
        show('farewell');
      } else {
        document.getElementById('failure-text').textContent =
          errors.join('\n') || 'Igra se je končala z napako ' + code + '.';
        show('failure');
      }
    },
  };
  let startGo = null, gameRuns = false, picturesToTell = false;

  startButton.addEventListener('click', () => {
    if (!startGo) return;
    start.hidden = true;
    const phone = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    if (phone && !document.fullscreenElement && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
    canvas.focus({preventScroll: true});
    const go = startGo;
    startGo = null;
    go();
  });
  for (const id of ['again-button', 'retry-button']) {
    document.getElementById(id).addEventListener('click', () => location.reload());
  }
  window.addEventListener('error', (e) => {
    errors.push(String(e.message || e));
  });

  // The game's pictures come in a pack a set (pictures-<set>.js, which
  // fetches its .data). Before the start button only the sets of the layout
  // the page's shape gets: the game's own rule (LayoutFor in
  // src/window/layout.cpp), upright "tall", low "wide" over "tall", else
  // the desktop's. The others follow once the game runs, for a turn or a
  // resize; until then a set the game lacks falls back to another.
  const PICTURE_SETS = ['desktop', 'tall', 'wide'];
  const picturesAsked = new Set();
  function setsForShape(width, height) {
    if (height > width) return ['tall'];
    if (height < 500) return ['wide', 'tall'];
    return ['desktop'];
  }
  // In order (async false): a pack's script must run before the game's, or
  // the game would start without the files it writes.
  function loadScript(src, async) {
    const script = document.createElement('script');
    script.src = src;
    script.async = async;
    document.body.appendChild(script);
  }

  // The game (lestvomat.js, which fetches the wasm and the data) is asked
  // for once the start panel with its picture is painted: its compiling and
  // unpacking would otherwise hold the main thread before that first
  // picture. The panel's picture is about a kilobyte.
  function loadGame() {
    for (const set of setsForShape(window.innerWidth, window.innerHeight)) {
      picturesAsked.add(set);
      loadScript('pictures-' + set + '.js', false);
    }
    loadScript('lestvomat.js', false);
  }
  const picture = start.querySelector('img');
  const painted = () => requestAnimationFrame(() => setTimeout(loadGame));
  if (!picture || picture.complete) {
    painted();
  } else {
    picture.addEventListener('load', painted, {once: true});
    picture.addEventListener('error', painted, {once: true});
  }

  // The service worker keeps the site for a visit with no network. It
  // starts once the game is in: its copy of the files then comes from the
  // browser's cache, not as a second download beside the first.
  function keepOffline() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker:', e));
    }
  }
})();
