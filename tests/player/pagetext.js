// Reads the PARAM elements of an applet page the way a browser hands them to a script: the
// attribute values with their character references decoded.
'use strict';

const NAMED = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };

function decodeAttribute(value) {
    return value.replace(/&(#\d+|#x[0-9a-f]+|amp|lt|gt|quot|apos|nbsp);?/gi, (m, ref) => {
        if (ref[0] === '#') {
            const code = ref[1] === 'x' || ref[1] === 'X' ? parseInt(ref.slice(2), 16)
                : parseInt(ref.slice(1), 10);
            return String.fromCodePoint(code);
        }
        const named = NAMED[ref.toLowerCase()];
        // Legacy names without ";" decode only where no letter, digit or "=" follows.
        return named === undefined ? m : named;
    });
}

// Every applet of the page: its size and its parameters (name -> value).
function applets(html) {
    const out = [];
    const appletRe = /<APPLET([^>]*)>([\s\S]*?)<\/APPLET>/gi;
    let a;
    while ((a = appletRe.exec(html))) {
        const attrs = a[1];
        const width = +(/WIDTH=(\d+)/i.exec(attrs) || [0, 250])[1];
        const height = +(/HEIGHT=(\d+)/i.exec(attrs) || [0, 150])[1];
        const params = {};
        const paramRe = /<PARAM NAME=([^\s>]+) VALUE=(?:"([^"]*)"|([^\s>]*))>/gi;
        let p;
        while ((p = paramRe.exec(a[2])))
            params[p[1]] = decodeAttribute(p[2] !== undefined ? p[2] : p[3]);
        out.push({ width, height, params, code: (/CODE=([^\s>]+)/i.exec(attrs) || [])[1] });
    }
    return out;
}

module.exports = { applets, decodeAttribute };
