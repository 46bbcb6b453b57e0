// inputfile

/* ------------------------------------------------------------ input file ---------- */

// Reading what a Read action fetches: the name=value lines the designer writes.

var INPUT_MAX_BYTES = 8 * 1024 * 1024;

// The designer writes UTF-8 today; files made on Windows are Windows-1252.
function decodeText(bytes) {
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (e) {
        return new TextDecoder('windows-1252').decode(bytes);
    }
}

// {params} (lower-case name -> value, backslashes made single again), or {error} when the
// text is not an input file, so that a damaged file never replaces what is shown.
function readInputFile(text) {
    var params = Object.create(null);
    var lines = String(text).split(/\r?\n/);
    for (var i = 0; i < lines.length; i++) {
        var line = lines[i];
        if (line === '') continue;
        var eq = line.indexOf('=');
        var name = eq > 0 ? line.slice(0, eq) : '';
        if (!/^[A-Za-z][A-Za-z0-9_]*$/.test(name))
            return { error: 'line ' + (i + 1) + ' is not a name=value line' };
        var key = name.toLowerCase();
        if (!(key in params)) params[key] = line.slice(eq + 1).replace(/\\\\/g, '\\');
    }
    if (!('script0' in params)) return { error: 'it has no Script0 line' };
    return { params: params };
}

export { INPUT_MAX_BYTES, decodeText, readInputFile };
