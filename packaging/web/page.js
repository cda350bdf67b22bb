// The page around the game: which assets to fetch, the program's arguments, the data folder kept in
// IndexedDB, the photo's share, links in a new tab and the offline cache. The game itself reaches
// the page only through window.grinwickPage (platform/storage/BrowserPage).
'use strict';
(function () {
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const clamp = (v) => Math.max(64, Math.min(16384, Math.round(v)));
  const cssWidth = clamp(window.innerWidth), cssHeight = clamp(window.innerHeight);
  const asked = /^(\d+)x(\d+)$/.exec(query.get('window') || '');
  // The engine shows the @2x pictures where they are, once the screen's shorter side passes 768
  // pixels, and the 1x ones otherwise. A page fetches one density only. By default that is 1x on
  // every screen: the @2x pictures are 58 MB to download and up to 444 MiB of a scene's textures on
  // a phone, past what a phone's browser is given, where the 1x ones stay under 30 MB and 150 MiB.
  // ?density=2x asks for the sharper ones (a tablet with memory to spare).
  const density = query.get('density') === '2x' ? '2x' : '1x';
  // A finger-first device reads touches; a laptop's mouse clicks.
  const handheld = query.has('handheld') ? query.get('handheld') !== '0' : window.matchMedia('(pointer: coarse)').matches;

  const args = ['--assets', '/assets', '--data', '/data/', '--window',
                asked ? asked[0] : cssWidth + 'x' + cssHeight];
  if (handheld) args.push('--handheld');
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  if (query.has('level')) args.push('--level', query.get('level'));
  // Tests only: the automation channel as Module.grinwickControl(line), frames run by the script.
  const automation = query.has('automation');
  if (automation) args.push('--headless', '--draw-all', '--control');

  // IndexedDB writes one at a time; a write asked for meanwhile runs after it, with the newest files.
  let syncing = false, again = false;
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('Grinwick: the settings could not be stored:', error);
      if (again) { again = false; persist(); }
    });
  }

  window.grinwickPage = {
    persist,
    open(url) {
      // A tab of its own that cannot reach back into the game's page.
      window.open(url, '_blank', 'noopener,noreferrer');
      return 1;
    },
    offerPicture(bytes, name, text) {
      const file = new File([bytes], name, { type: 'image/png' });
      const download = () => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(file);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      };
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        // A person who closes the sheet has chosen; a sheet the browser refused becomes a download.
        navigator.share({ files: [file], text }).catch((error) => { if (error.name !== 'AbortError') download(); });
      } else {
        download();
      }
      return 1;
    },
    density,
  };

  window.Module = {
    canvas,
    arguments: args,
    print: (text) => console.log(text),
    // The game's log: its errors as the console's errors, the rest as plain lines.
    printErr: (text) => (String(text).startsWith('[error]') ? console.error : console.log)(text),
    preRun: [() => {
      // The settings and the photo live in IndexedDB, read back before the game starts.
      Module.FS.mkdir('/data');
      Module.FS.mount(Module.IDBFS, {}, '/data');
      Module.addRunDependency('grinwick-data');
      Module.FS.syncfs(true, (error) => {
        if (error) console.warn('Grinwick: the stored settings could not be read:', error);
        Module.removeRunDependency('grinwick-data');
      });
    }],
    onRuntimeInitialized: () => {
      // The game draws from here on; the waiting tooth goes.
      const waiting = document.getElementById('loading');
      if (waiting) waiting.remove();
      if (automation) Module.grinwickControl = Module.cwrap('grinwick_control', 'string', ['string']);
    },
  };

  // Loaded in this order: the packages add their files before the program starts.
  for (const src of ['assets-common.js', 'assets-' + density + '.js', 'grinwick.js']) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    document.body.appendChild(script);
  }

  // Offline after the first visit: the worker keeps every file the game needs, the pictures of
  // this screen's density among them.
  if ('serviceWorker' in navigator && !query.has('no-offline')) {
    navigator.serviceWorker.register('service-worker.js').then(() => navigator.serviceWorker.ready).then((registration) => {
      registration.active.postMessage({ keep: ['assets-' + density + '.js', 'assets-' + density + '.data'] });
    }).catch((error) => console.warn('Grinwick: no offline copy:', error));
  }
})();
