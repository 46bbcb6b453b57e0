// The script player's statement parser on 8 MB of hostile statements: unclosed blocks, blocks
// nested deep, unclosed quotes, quotes that no rule closes, stray closers, unclosed script
// blocks, each kind alone and all mixed. Prints the time each takes (best of three) and the
// throughput. Tests never assert on time; this is where it is measured.
// Usage: node bench/player_parser.js [megabytes]   (default 8)
'use strict';

const { parse } = require('../player/src/parser.js');

const size = (Number(process.argv[2]) || 8) * 1024 * 1024;
const pieces = {
    'unclosed blocks': 'Set OnStart={',
    'deep nesting': 'Set OnStart={Headline Text \'a\' EventOver {',
    'unclosed quotes': "Set OnStart={Output 0 'a;b ",
    'quotes no rule closes': "Output 0 'x'x ",
    'headline items': "Headline Text 'a' b' Font 'c Wobble 3 Color ",
    'stray closers': "}; Headline Text '}' } ",
    'unclosed script blocks': 'Script 1 {',
    'ordinary statements': "Headline Text 'Markets \\x22up\\x22, it\\'s a ${date.%H:%M} day' Color 0x112233 OnClicked {Internet 'a.html' '_self';} ; "
};

function fill(piece) {
    return piece.repeat(Math.ceil(size / piece.length)).slice(0, size);
}

function best(text) {
    let ms = Infinity, skipped = 0;
    for (let k = 0; k < 3; ++k) {
        const t = process.hrtime.bigint();
        const m = parse(text);
        ms = Math.min(ms, Number(process.hrtime.bigint() - t) / 1e6);
        skipped = m.skippedCount;
    }
    return { ms, skipped };
}

const cases = Object.entries(pieces).map(([name, piece]) => [name, fill(piece)]);
let mixed = '';
for (const [, text] of cases) mixed += text.slice(0, Math.ceil(size / cases.length));
cases.push(['all mixed', mixed.slice(0, size)]);
for (const [name, text] of cases) {
    const r = best(text);
    console.log(`${name.padEnd(24)} ${(text.length / 1048576).toFixed(1)} MB  ` +
        `${r.ms.toFixed(0).padStart(6)} ms  ${(text.length / 1048576 / r.ms * 1000).toFixed(0)} MB/s` +
        `  (${r.skipped} skipped)`);
}
