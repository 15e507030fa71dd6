// One tab plays the game at a time. Every tab of the site shares one localStorage, so two
// tabs playing at once would each save over the other's progress. The tab that plays holds
// the Web Lock "kelmoor-game" for as long as it does; a tab opened meanwhile shows a
// notice with a "Play here" button instead of starting. Pressed, it asks the playing tab
// (over the BroadcastChannel "kelmoor-tabs") to stand down: that tab saves, as when it is
// hidden, stops for good and lets go of the lock, and only then does this tab start the
// game, from what was just saved.
//
// kelmoor-page.js calls kelmoorTabs.own(start, standDown) in place of starting at once.
// A browser without Web Locks (or a page not served securely) simply starts.
(function () {
  'use strict';
  const LOCK = 'kelmoor-game';
  const PLAY_HERE = 'kelmoor-play-here';  // sessionStorage: this tab reloads to take the game

  const locks = navigator.locks;
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('kelmoor-tabs') : null;

  // The notice over the page: why the game is not here, and the button that brings it.
  let notice = null;
  function showNotice(text, onPlay) {
    if (!notice) {
      notice = document.createElement('main');
      notice.id = 'other-tab';
      notice.className = 'screen';
      notice.style.zIndex = '10';
      notice.innerHTML = '<h1>Kelmoor Hollows</h1><p id="other-tab-text"></p>' +
                         '<button id="play-here" type="button">Play here</button>';
      document.body.appendChild(notice);
    }
    notice.querySelector('#other-tab-text').textContent = text;
    notice.querySelector('#play-here').onclick = onPlay;
    notice.hidden = false;
  }
  function hideNotice() {
    if (notice) notice.hidden = true;
  }

  function own(start, standDown) {
    if (!locks || !channel) { start(); return; }
    let release = null;   // lets go of the lock while this tab plays
    let started = false;

    // Holds the lock until release() and starts the game (once per page).
    const play = (lock) => {
      if (!lock) return null;
      return new Promise((resolve) => {
        release = resolve;
        hideNotice();
        if (!started) { started = true; start(); }
      });
    };

    channel.onmessage = (e) => {
      if (!e.data || e.data.type !== 'take' || !release) return;
      // Another tab takes the game: save and stop here first, then free the lock.
      try { standDown(); } finally {
        const r = release;
        release = null;
        showNotice('Kelmoor Hollows is now open in another tab. Your progress went with it.', playAgainHere);
        r();
      }
    };

    // Asks the tab that plays to stand down and waits for the lock it frees.
    const takeOver = () => {
      document.getElementById('play-here').disabled = true;
      document.getElementById('other-tab-text').textContent = 'Saving the game in the other tab…';
      locks.request(LOCK, play).catch((e) => console.warn('kelmoor: cannot take the game:', e));
      channel.postMessage({ type: 'take' });
    };
    // A tab that stood down cannot start its game again in place: it reloads and takes it.
    function playAgainHere() {
      try { sessionStorage.setItem(PLAY_HERE, '1'); } catch (e) { /* then the reload asks again */ }
      location.reload();
    }

    let wanted = false;
    try {
      wanted = sessionStorage.getItem(PLAY_HERE) === '1';
      sessionStorage.removeItem(PLAY_HERE);
    } catch (e) { /* no session storage: ask */ }
    locks.request(LOCK, { ifAvailable: true }, (lock) => {
      if (lock) return play(lock);
      showNotice('Kelmoor Hollows is already open in another tab.', takeOver);
      if (wanted) takeOver();
      return null;
    }).catch((e) => { console.warn('kelmoor: no lock between tabs:', e); if (!started) { started = true; start(); } });
  }

  window.kelmoorTabs = { own };
})();
