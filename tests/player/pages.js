// Pages of several tickers and input files as the designer writes them, served over HTTP by
// the event tests.
'use strict';

// The numbered parameters of a text, as the designer splits it (198 characters a piece).
function split(base, text) {
    const out = [];
    for (let i = 0, n = 0; i < text.length; i += 198, n++)
        out.push([base + n, '+' + text.slice(i, i + 198) + '+']);
    return out;
}

function applet({ name = 'first', script = '', images = [], audio = [], width = 300,
    height = 100 }) {
    const params = [['name', name], ...split('Script', script)];
    if (images.length) params.push(...split('Images', images.join('|')));
    if (audio.length) params.push(...split('Audio', audio.join('|')));
    return `<APPLET CODE=Tickora.class ARCHIVE=Tickora.jar WIDTH=${width} HEIGHT=${height}>\r\n` +
        params.map(([n, v]) => `<PARAM NAME=${n} VALUE="${v}">\r\n`).join('') +
        '</APPLET>\r\n';
}

// A page with one or more tickers; the player comes from /Tickora.js beside it.
function page(...tickers) {
    return '<HTML>\r\n<BODY TEXT="#FFFFFF" BGCOLOR="#000000" style="margin:0">\r\n' +
        tickers.map(applet).join('<BR>\r\n') +
        '<SCRIPT SRC="Tickora.js"></SCRIPT>\r\n</BODY>\r\n</HTML>\r\n';
}

// An input file: the script and lists as name=value lines, backslashes doubled.
function inputFile({ script, images = [], audio = [] }) {
    const lines = [...split('Script', script)];
    if (images.length) lines.push(...split('Images', images.join('|')));
    if (audio.length) lines.push(...split('Audio', audio.join('|')));
    return lines.map(([n, v]) => `${n}=${v.replace(/\\/g, "\\\\")}\r\n`).join('');
}

function headlines(...texts) {
    return texts.map((t) => `Headline Text '${t}' ; `).join('');
}

// A Sun .au file: 8-bit mu-law, the given rate and channels.
function au({ rate = 8000, channels = 1, encoding = 1, samples = [] } = {}) {
    const b = Buffer.alloc(24 + samples.length);
    [0x2e736e64, 24, samples.length, encoding, rate, channels]
        .forEach((v, i) => b.writeUInt32BE(v, i * 4));
    Buffer.from(samples).copy(b, 24);
    return b;
}

module.exports = { page, inputFile, headlines, au, split };
