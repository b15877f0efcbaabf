// In the page: starts timing how late the page is: a 50 ms timer's worst lateness so far in
// window.spoznienie, and, where the engine reports long tasks, the longest in
// window.najdluzszeZadanie; clearInterval(window.zegarSpoznien) stops the timer. It runs in the
// page, so it refers to nothing outside itself.
'use strict';
module.exports = function zacznijSpoznienia() {
  window.spoznienie = 0;
  window.najdluzszeZadanie = 0;
  let oczekiwany = performance.now() + 50;
  window.zegarSpoznien = setInterval(() => {
    const teraz = performance.now();
    window.spoznienie = Math.max(window.spoznienie, teraz - oczekiwany);
    oczekiwany = teraz + 50;
  }, 50);
  if (typeof PerformanceObserver === 'function' && (PerformanceObserver.supportedEntryTypes || []).includes('longtask')) {
    new PerformanceObserver((lista) => {
      for (const z of lista.getEntries()) window.najdluzszeZadanie = Math.max(window.najdluzszeZadanie, z.duration);
    }).observe({ type: 'longtask' });
  }
};
