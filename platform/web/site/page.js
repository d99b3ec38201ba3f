// The page around the game: what the game's runtime needs before it starts (its arguments,
// the saved game's folder), where its output goes, and how a scripted run reports.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const notice = document.getElementById('notice');
  const lines = [];
  // What the page ran, for whoever drives it (the browser tests read it).
  const run = (window.zuduvoRun = { lines, status: null, started: performance.now(), firstFrame: null,
                                    firstShown: null, frames: 0 });

  function show(text) {
    lines.push(text);
    console.log(text);
  }

  // A URL parameter's words, split on blanks (flags=--scene%20principal).
  function words(name) {
    const value = params.get(name);
    return value ? value.split(/\s+/).filter(Boolean) : [];
  }

  const args = [];
  const script = params.get('script');
  // The script keeps its file name in the page, so that its errors name it.
  const scriptName = script ? script.split(/[?#]/)[0].split('/').pop().replace(/[^\w.-]/g, '_') : '';
  const scriptFile = '/scripts/' + (/^\.*$/.test(scriptName) ? 'run.zs' : scriptName);
  const flags = words('flags');
  if (script) {
    // A play script from the site (tests): run in the page from a fresh folder, unless the
    // flags name one (the first --data-dir is the one the game keeps).
    if (!flags.includes('--data-dir')) args.push('--data-dir', '/tmp/run');
    args.push('--script', scriptFile);
  }
  args.push(...flags);

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: show,
    printErr: (text) => show(text),
    onRunFinished: (status) => {
      run.status = status;
      show('page: run finished with status ' + status);
    },
    preRun: [
      function () {
        const FS = window.Module.FS || window.FS;
        if (script) {
          Module.addRunDependency('script');
          fetch(script)
            .then((reply) => {
              if (!reply.ok) throw new Error('HTTP ' + reply.status);
              return reply.text();
            })
            .then((text) => {
              FS.mkdirTree('/scripts');
              FS.mkdirTree('/tmp/run');
              FS.writeFile(scriptFile, text);
              Module.removeRunDependency('script');
            })
            .catch((error) => {
              show('page: cannot fetch the script ' + script + ': ' + error);
              run.status = 2;
            });
        }
      },
    ],
    onRuntimeInitialized: () => {
      notice.textContent = '';
    },
  };

  // The service worker keeps the site for opening offline and from the home screen. Only
  // where the browser allows one (https, or http on this machine); registered once the game
  // is up, so its download of the site does not slow the first start.
  let workerAsked = false;
  function registerWorker() {
    if (workerAsked || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    if (location.protocol !== 'https:' && location.protocol !== 'http:') return;
    workerAsked = true;
    navigator.serviceWorker.register('sw.js').then(
      (registration) => {
        run.worker = 'registered';
        // A page opened from the cache asks, a few seconds after the game has started, whether
        // a new build is out (the browser's own look after a navigation can wait until the
        // worker rests); the new build's files are then cached for the next opening.
        if (registration.active) setTimeout(() => registration.update().catch(() => {}), 3000);
      },
      (error) => { run.worker = 'failed'; show('page: no offline copy (' + error + ')'); });
  }
  window.addEventListener('load', () => setTimeout(registerWorker, 5000));

  // The game's frames (each one the browser's animation frame in which the game stepped and
  // drew), when the first of them ended, and when it was on the screen: the browser shows a
  // canvas drawn in an animation frame once that frame is over, so the next animation frame
  // begins after it is presented. In ms from the start of the navigation: the start-up
  // figure and the frame rate read them.
  window.Module.postMainLoop = () => {
    run.frames += 1;
    if (run.firstFrame === null) {
      run.firstFrame = performance.now();
      requestAnimationFrame(() => { run.firstShown = performance.now(); });
      registerWorker();
    }
  };
})();
