'use strict';
// The cost of the player's events in headless Chromium:
//  - a mouse-move event whose block holds five actions: median and 99th percentile per event;
//  - a re-read of an input file of 1,000 headlines: from the Read to the new content drawn
//    (the next animation frame after the content is in place), median of several reads.
// Usage: node bench/player_events.js [path/to/Tickora.js]

const fs = require('fs');
const path = require('path');
const { Browser } = require('../tests/player/chromium.js');
const { TestServer } = require('../tests/player/testserver.js');
const F = require('../tests/player/pages.js');

const player = process.argv[2] || path.join(__dirname, '..', 'build', 'player', 'Tickora.js');

function quantile(sorted, q) {
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

async function main() {
    const server = await new TestServer().start();
    server.put('/Tickora.js', fs.readFileSync(player));
    const browser = await Browser.launch();
    try {
        // Mouse moves.
        server.put('/move.html', F.page({ script: F.headlines('one', 'two', 'three') +
            'Set OnInitialize={Set n=0; }Set OnMouseMove={Set x=(Add mouseX 1); ' +
            "Set y=(Sub mouseY 1); Set n=(Add n 1); Cursor 12; Output 0 'at ${x},${y}'; }" }));
        let p = await browser.newPage();
        await p.goto(server.url('/move.html'));
        const move = await p.eval(`(() => {
            const t = Tickora.players[0], box = t.box, r = box.getBoundingClientRect();
            // Timed in batches of 100 events: the page's clock is too coarse for one.
            const times = [];
            for (let b = 0; b < 220; b++) {
                const t0 = performance.now();
                for (let i = 0; i < 100; i++) {
                    box.dispatchEvent(new PointerEvent('pointermove', { bubbles: true,
                        clientX: r.left + (b + i) % 200, clientY: r.top + i % 50 }));
                }
                times.push((performance.now() - t0) / 100);
            }
            return { times: times.slice(20), n: t.variable('n') };
        })()`);
        const sorted = move.times.sort((a, b) => a - b);
        console.log(`mouse move, five actions: ${move.n} events, median per event ` +
            `${(quantile(sorted, 0.5) * 1000).toFixed(1)} us, p99 ` +
            `${(quantile(sorted, 0.99) * 1000).toFixed(1)} us (batches of 100)`);

        // Re-reading 1,000 headlines.
        const many = [];
        for (let i = 0; i < 1000; i++) many.push(`Headline number ${i} of the input file`);
        server.put('/big.txt', F.inputFile({ script: F.headlines(...many) }));
        server.put('/read.html', F.page({ script: "Read 'big.txt' True; ", height: 200 }));
        await p.close();
        p = await browser.newPage();
        await p.goto(server.url('/read.html'));
        await p.eval('Tickora.players[0].behaviour.lastRead');
        const reads = await p.eval(`(async () => {
            const t = Tickora.players[0], out = [];
            for (let i = 0; i < 15; i++) {
                const t0 = performance.now();
                await t.behaviour.read('big.txt', true);
                await new Promise((r) => requestAnimationFrame(() => r()));
                out.push(performance.now() - t0);
            }
            return { times: out, lines: t.lines.length };
        })()`);
        const r = reads.times.sort((a, b) => a - b);
        console.log(`re-read of ${reads.lines} headlines to the new content drawn: median ` +
            `${quantile(r, 0.5).toFixed(1)} ms, fastest ${r[0].toFixed(1)} ms, slowest ` +
            `${r[r.length - 1].toFixed(1)} ms`);
    } finally {
        await browser.close();
        await server.stop();
    }
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
