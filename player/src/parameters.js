// parameters

/* ------------------------------------------------------- parameters -> script ------ */

// The value of a numbered parameter run ("Script0", "Script1", ...), its "+" marks
// removed. `get` answers a parameter's value by name (any case) or undefined.
/**
 * @param {function(string): any} get
 * @param {string} base
 * @returns {string}
 */
function joinNumbered(get, base) {
    var out = '';
    for (var i = 0; ; ++i) {
        var v = get(base + i);
        if (v === undefined || v === null)
            break;
        v = String(v);
        if (v.length >= 2 && v.charAt(0) === '+' && v.charAt(v.length - 1) === '+')
            v = v.slice(1, -1);
        out += v;
    }
    return out;
}

function splitList(text) {
    return text ? text.split('|') : [];
}

/**
 * @param {string} text "word,token,word,token..."
 * @returns {Record<string, number>}
 */
function parseTokenList(text) {
    /** @type {Record<string, number>} */
    var tokens = {};
    var parts = text ? text.split(',') : [];
    for (var i = 0; i + 1 < parts.length; i += 2) {
        var n = parseInt(parts[i + 1], 10);
        if (parts[i] && !isNaN(n))
            tokens[parts[i].toLowerCase()] = n;
    }
    return tokens;
}

// Everything the parameters carry, from a name -> value map (names in any case). `repair`
// (optional) mends text that the browser decoded in the wrong character set.
/**
 * @param {Record<string, any>} params parameter name (any case) -> value
 * @param {(function(string): string)|null} [repair] mends text a browser decoded wrongly
 * @returns {import('./types.js').Params}
 */
function readParams(params, repair) {
    var lower = {};
    Object.keys(params).forEach(function (k) { lower[k.toLowerCase()] = params[k]; });
    var get = function (name) { return lower[name.toLowerCase()]; };
    var fix = repair || function (t) { return t; };
    return {
        name: fix(get('name') || ''),
        genVersion: get('GenVersion') || '',
        script: fix(joinNumbered(get, 'Script')),
        images: splitList(fix(joinNumbered(get, 'Images'))),
        audio: splitList(fix(joinNumbered(get, 'Audio'))),
        tokens: parseTokenList(joinNumbered(get, 'Tokens'))
    };
}

// The designer writes UTF-8 and pages name no character set, so a browser may read them as
// Windows-1252. Text that is valid UTF-8 when taken back to those bytes is decoded again;
// anything else (real Windows-1252 text) stays as it is.
var CP1252 = '\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039' +
    '\u0152\u008d\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc' +
    '\u2122\u0161\u203a\u0153\u009d\u017e\u0178';

function repairUtf8(text) {
    if (!/[\u0080-\uffff]/.test(text) || typeof TextDecoder === 'undefined')
        return text;
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) {
        var c = text.charCodeAt(i);
        if (c > 0xff) {
            c = CP1252.indexOf(text.charAt(i));
            if (c < 0)
                return text;
            c += 0x80;
        }
        bytes[i] = c;
    }
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (e) {
        return text;
    }
}

// The name=value lines of an input file; its doubled backslashes made single again.
function parseInputFile(text) {
    var params = {};
    String(text).split(/\r?\n/).forEach(function (line) {
        var eq = line.indexOf('=');
        if (eq > 0)
            params[line.slice(0, eq)] = line.slice(eq + 1).replace(/\\\\/g, '\\');
    });
    return params;
}

export { joinNumbered, splitList, parseTokenList, readParams, CP1252, repairUtf8, parseInputFile };
