// The script player in headless Chromium with a page of 1,000 headlines:
//  - time from the script's start to the first drawn frame;
//  - script time per animation frame (median and 99th percentile) over 60 s of the page's time
//    for Smooth Scroll, Typed Scroll and Fade Page, at 60 frames a second;
//  - JS heap after 10 minutes of the page's time against after 1 minute.
// The page's time is a clock the benchmark moves; the script time of each frame is measured
// with the browser's real clock.
// Usage: node bench/player.js [path/to/Tickora.js] [--first-frame]
//   (default: the build's minified copy; --first-frame: only the first frame)
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { Browser } = require('../tests/player/chromium.js');
const fixture = path.join(__dirname, '..', 'tests', 'player', 'browserfixture.js');

const built = path.join(__dirname, '..', 'build', 'Tickora.js');
const args = process.argv.slice(2).filter((a) => a !== '--first-frame');
const firstOnly = process.argv.includes('--first-frame');
process.env.TICKORA_PLAYER = args[0] ||
    (fs.existsSync(built) ? built : path.join(__dirname, '..', 'build', 'player', 'Tickora.js'));
const { clockScript, Site } = require(fixture);

function headlines(n) {
    let s = '';
    for (let i = 0; i < n; ++i) {
        s += `Headline Text 'Headline number ${i}: markets, weather and the news of the ` +
            `day \${date.%H:%M}' ${i % 3 ? 'Block False ' : ''}Color 0x${(i * 2654435761 % 0xFFFFFF)
                .toString(16).padStart(6, '0').toUpperCase()} ;`;
    }
    return s;
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function main() {
    const browser = await Browser.launch();
    const site = new Site();
    const results = {};
    try {
        // First frame, with the browser's own clock and frames: the wall time from the start of
        // the player's script, and the main thread's CPU time for the whole page load with the
        // player less the same page without it (the machine may be busy with other work).
        const { appletPage } = require(fixture);
        const options = { width: 400, height: 300, script: headlines(1000) + 'Update;',
            extra: '<SCRIPT>window.__t0 = performance.now();</SCRIPT>',
            after: '<SCRIPT>requestAnimationFrame(() => { window.__frame = performance.now(); });' +
                '</SCRIPT>' };
        const withPlayer = site.write('first.html', appletPage(options));
        const without = site.write('bare.html', appletPage(options)
            .replace('<SCRIPT SRC="Tickora.js"></SCRIPT>', ''));
        const cpu = async (page) => (await page.send('Performance.getMetrics')).metrics
            .find((m) => m.name === 'ThreadTime').value * 1000;
        const runs = [];
        const first = [];
        for (let run = 0; run < 7; ++run) {
            const row = [];
            for (const url of [withPlayer, without]) {
                const page = await browser.newPage();
                await page.send('Performance.enable');
                const before = await cpu(page);
                await page.goto(url);
                await page.eval('new Promise((r) => { const f = () => window.__frame ? r() : ' +
                    'requestAnimationFrame(f); f(); })');
                row.push(await page.eval('window.__frame - window.__t0'), await cpu(page) - before);
                await page.close();
            }
            runs.push({ wall: row[0], cpu: row[1] - row[3] });
            first.push(+row[0].toFixed(1));
        }
        const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
        results.firstFrame = { wallMs: +median(runs.map((r) => r.wall)).toFixed(1),
            playerCpuMs: +median(runs.map((r) => r.cpu)).toFixed(1),
            wallRunsMs: first.sort((a, b) => a - b) };

        for (const mode of firstOnly ? [] : ['SmoothScroll', 'TypedScroll', 'FadePage']) {
            const page = await browser.newPage({ beforeLoad: clockScript('2026-12-14T10:00:00'),
                width: 800, height: 600 });
            await page.goto(site.page({ width: 400, height: 300, script:
                `Set mode=${mode} ;Set scrollRate=10 ;` + headlines(1000) + 'Update;' }));
            await page.eval('document.fonts.ready.then(() => true)');
            // Lines beyond the first screens are measured when the browser is idle; let it.
            await page.eval('new Promise((r) => { const p = Tickora.players[0]; const f = () => ' +
                'p.measured >= p.lines.length ? r() : setTimeout(f, 20); f(); })');
            const frameMs = 1000 / 60;
            // Each frame timed on its own (the page's clock is coarse, 0.1 ms) and each second
            // of 60 frames timed whole, for the typical frame below that resolution.
            const timed = await page.eval(`(() => {
                const times = [], seconds = [];
                const clock = TickoraClock;
                for (let s = 0; s < 60; ++s) {
                    const s0 = performance.now();
                    for (let i = 0; i < 60; ++i) {
                        const t0 = performance.now();
                        clock.advance(${frameMs}, ${frameMs});
                        times.push(performance.now() - t0);
                    }
                    seconds.push((performance.now() - s0) / 60);
                }
                return { times, seconds };
            })()`);
            const times = timed.times.sort((a, b) => a - b);
            const seconds = timed.seconds.sort((a, b) => a - b);
            await page.send('HeapProfiler.enable');
            await page.send('HeapProfiler.collectGarbage');
            const oneMinute = (await page.send('Runtime.getHeapUsage')).usedSize;
            await page.eval(`(() => { for (let i = 0; i < 9 * 60 * 60; ++i)
                TickoraClock.advance(${frameMs}, ${frameMs}); })()`);
            await page.send('HeapProfiler.collectGarbage');
            const tenMinutes = (await page.send('Runtime.getHeapUsage')).usedSize;
            results[mode] = {
                medianMs: +percentile(seconds, 0.5).toFixed(3),
                p99Ms: +percentile(times, 0.99).toFixed(3),
                heapAfter1MinMB: +(oneMinute / 1048576).toFixed(2),
                heapAfter10MinMB: +(tenMinutes / 1048576).toFixed(2),
                heapGrowthMB: +((tenMinutes - oneMinute) / 1048576).toFixed(3)
            };
            await page.close();
        }
    } finally {
        await browser.close();
        site.remove();
    }
    results.loadAverage = require('node:os').loadavg()[0];
    console.log(JSON.stringify(results, null, 2));
    console.log('targets: first frame <= 50 ms, median <= 0.5 ms per frame, heap growth <= 1 MB');
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
