// parser
import { KEYWORDS, VERBS, ITEMS, EVENT_WORDS, groupByToken, PROJECT_DEFAULTS, PROJECT_NAMES, DAY_NAMES, MONTH_NAMES } from './keywords.js';
import { readParams } from './parameters.js';

/* ---------------------------------------------------------------- parser ---------- */

var SPACE = /\s*/y;
var WORD = /[^\s;={}()']*/y;
var NAME = /[^\s=;{}]*/y;

// Escapes of quoted texts: \n a line break, \' a single quote, \xHH the character of that
// code (the generator writes a double quote \x22 and a backslash that would be misread \x5c).
// A backslash before anything else stays as it is, as pages before these escapes hold it.
/**
 * @param {string} text
 * @returns {string}
 */
function unescapeText(text) {
    return text.indexOf('\\') < 0 ? text : text.replace(/\\(n|'|x[0-9a-fA-F]{2})/g, function (m, c) {
        return c === 'n' ? '\n' : c === "'" ? "'" : String.fromCharCode(parseInt(c.slice(1), 16));
    });
}

// What the parser throws for a statement it cannot read. Not an Error: hostile text can make
// many, and an Error's stack trace costs more than the rest of the parse.
/**
 * @constructor
 * @param {string} message
 */
function ParseError(message) {
    this.message = message;
}

// How many unreadable statements a model keeps (it counts them all, in skippedCount).
var MAX_SKIPPED_KEPT = 1000;

// Blocks inside blocks deeper than this are skipped whole (the designer writes at most three).
var MAX_NESTING = 32;

// What may follow a closing quote, by the position of the string in its statement.
// Strings the designer does not escape may hold quotes: the closing one is the first
// that the grammar allows to end the string.
var FOLLOW = {
    stmt: /^\s*(;|}|$)/,          // the statement's last value
    quote: /^\s+'/,               // another quoted value follows
    word: /^\s+[^\s;={}()']/,     // a word follows
    brace: /^\s*{/,               // a block follows
    item: /^(\s*(;|}|$)|\s+[^\s;={}()'])/   // a headline item or the statement's end
};

/**
 * Reads statements in one pass. Every search it makes is answered from tables built once per
 * text, so the time it takes grows linearly with the text, whatever the text holds.
 * @param {string} text
 * @param {Record<string, number>} [tokens]
 */
function Parser(text, tokens) {
    this.s = text;
    this.i = 0;
    this.depth = 0;
    /** @type {Int32Array|null} where skip() stops from each place (built when first needed) */
    this.stops = null;
    /** @type {Int32Array|null} the places of all single quotes */
    this.quotes = null;
    /** @type {Record<string, Int32Array>} per closing rule: the next quote that may close */
    this.closers = {};

    this.tokens = tokens || {};
    /** @type {import('./types.js').Skipped[]} the first MAX_SKIPPED_KEPT of them */
    this.skipped = [];
    this.skippedCount = 0;
    this.verbs = groupByToken(VERBS, this.tokens);
    this.items = groupByToken(ITEMS, this.tokens);
    this.eventWords = groupByToken(EVENT_WORDS, this.tokens);
}

Parser.prototype = {
    ws: function () {
        SPACE.lastIndex = this.i;
        SPACE.test(this.s);
        this.i = SPACE.lastIndex;
    },
    peek: function () {
        this.ws();
        return this.s.charAt(this.i);
    },
    eat: function (c) {
        if (this.peek() === c) {
            ++this.i;
            return true;
        }
        return false;
    },
    word: function () {
        this.ws();
        var start = this.i;
        WORD.lastIndex = start;
        WORD.test(this.s);
        this.i = WORD.lastIndex;
        return this.s.slice(start, this.i);
    },
    // A word's token: a number stands for itself; a keyword is looked up in the page's
    // token list first, then in the built-in table; anything else has none.
    code: function (word) {
        if (/^[-+]?\d+$/.test(word))
            return parseInt(word, 10);
        var key = word.toLowerCase();
        if (Object.prototype.hasOwnProperty.call(this.tokens, key))
            return this.tokens[key];
        if (Object.prototype.hasOwnProperty.call(KEYWORDS, key))
            return KEYWORDS[key];
        return null;
    },
    number: function () {
        var w = this.word();
        if (/^0x[0-9a-f]+$/i.test(w))
            return parseInt(w.slice(2), 16);
        var c = this.code(w);
        if (c === null)
            throw new ParseError('number expected at "' + w + '"');
        return c;
    },
    colour: function () {
        var w = this.word();
        var m = /^0x([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(w);
        if (!m)
            return this.code(w);
        // "0xRRGGBB" to the designer's colour word: red in the low byte.
        return parseInt(m[1], 16) | parseInt(m[2], 16) << 8 | parseInt(m[3], 16) << 16;
    },
    // A quoted text. The closing quote is the first that the grammar allows to end it (by
    // `follow`, a key of FOLLOW), else the first quote; a quote after a backslash is an escaped
    // one. Texts are written with escapes, which unescapeText() reads. `escaped` is true where
    // texts have always been written with escapes (the headline's items); elsewhere a quote
    // after a backslash is taken as the closing one when no other can be.
    quoted: function (follow, escaped) {
        if (!this.eat("'"))
            throw new ParseError('quote expected');
        var start = this.i;
        var quotes = this.quoteTable();
        // The first quote at or after start.
        var lo = 0, hi = quotes.length;
        while (lo < hi) {
            var mid = (lo + hi) >> 1;
            if (quotes[mid] < start) lo = mid + 1; else hi = mid;
        }
        var end = -1;
        if (lo < quotes.length) {
            // The first quote that may close, not after a backslash (a), or after one too (b);
            // the first not after a backslash (f).
            var a = this.closerTable(follow, true)[lo];
            var f = this.closerTable('', true)[lo];
            var good = a >= 0 ? a : f;
            if (!escaped) {
                // Action texts had no escapes before: a backslash may stand before the closing
                // quote as it is ('C:\dir\'), and a quote inside may stand alone. Escaped
                // texts never hold a lone quote, so where one lies before `a`, `b` is the
                // closing quote.
                var b = this.closerTable(follow, false)[lo];
                if ((b >= 0 && b < a) ? f < a : a < 0)
                    good = b >= 0 ? b : lo;
            }
            end = good >= 0 ? quotes[good] : -1;
        }
        if (end < 0)
            throw new ParseError('unterminated text');
        this.i = end + 1;
        return unescapeText(this.s.slice(start, end));
    },
    quoteTable: function () {
        if (!this.quotes) {
            var s = this.s, n = 0, j;
            for (j = s.indexOf("'"); j >= 0; j = s.indexOf("'", j + 1)) ++n;
            var q = new Int32Array(n);
            n = 0;
            for (j = s.indexOf("'"); j >= 0; j = s.indexOf("'", j + 1)) q[n++] = j;
            this.quotes = q;
        }
        return this.quotes;
    },
    // For each quote, the index of the first quote from it on that may close a text by the
    // rule `follow` ('' for any quote), or -1.
    closerTable: function (follow, escaped) {
        var key = follow + (escaped ? '\\' : '');
        var table = this.closers[key];
        if (!table) {
            var s = this.s, q = this.quoteTable(), rule = follow ? FOLLOW[follow] : null;
            table = new Int32Array(q.length);
            var next = -1;
            for (var k = q.length - 1; k >= 0; --k) {
                var j = q[k];
                if (!(escaped && s.charCodeAt(j - 1) === 92) &&
                    (!rule || rule.test(s.slice(j + 1, j + 64))))
                    next = k;
                table[k] = next;
            }
            this.closers[key] = table;
        }
        return table;
    },
    // A block's raw text ("{...}" of a script action), braces counted.
    rawBlock: function () {
        if (!this.eat('{'))
            throw new ParseError('block expected');
        var s = this.s, depth = 1, start = this.i;
        for (var j = start; j < s.length; ++j) {
            var c = s.charAt(j);
            if (c === '{')
                ++depth;
            else if (c === '}' && --depth === 0) {
                this.i = j + 1;
                return s.slice(start, j);
            }
        }
        throw new ParseError('unclosed block');
    },
    block: function () {
        if (!this.eat('{'))
            throw new ParseError('block expected');
        if (this.depth >= MAX_NESTING)
            throw new ParseError('blocks nested too deep');
        ++this.depth;
        try {
            var list = this.statements(true);
        } finally {
            --this.depth;
        }
        if (!this.eat('}'))
            throw new ParseError('unclosed block');
        return list;
    },
    // Skips a statement that cannot be read: to the next ";" outside braces (braces counted
    // from `from`, quotes not looked at), or to a "}" that closes more than it opened.
    // Records what could not be read: the first few in full, the rest only counted.
    // `text` is what was skipped, or where in the script it ends (its first 60 characters kept).
    note: function (at, text, why) {
        if (this.skipped.length < MAX_SKIPPED_KEPT) {
            if (typeof text === 'number')
                text = this.s.slice(at, Math.min(text, at + 60));
            this.skipped.push({ at: at, text: text, why: why });
        }
        ++this.skippedCount;
    },
    skip: function (from, why) {
        var j = Math.max(this.stopTable()[from], from + 1);
        this.note(from, j, why);
        this.i = j;
    },
    // For every place, where skip() from there ends: one pass to learn the brace depth of the
    // whole text, one backwards that remembers, for each depth, the nearest ";" or "}" at it.
    stopTable: function () {
        if (!this.stops) {
            var s = this.s, n = s.length, depth = 0, low = 0, high = 0, j, c;
            for (j = 0; j < n; ++j) {
                c = s.charCodeAt(j);
                if (c === 123) { if (++depth > high) high = depth; }
                else if (c === 125) { if (--depth < low) low = depth; }
            }
            var nearest = new Int32Array(high - low + 1).fill(n);
            var stops = new Int32Array(n + 1);
            stops[n] = n;
            // depth is now the depth at the end; walking back, it is the depth before s[j].
            for (j = n - 1; j >= 0; --j) {
                c = s.charCodeAt(j);
                if (c === 123) --depth;
                else if (c === 125) ++depth;
                if (c === 59) nearest[depth - low] = j + 1;        // ";" is skipped too
                else if (c === 125) nearest[depth - low] = j;      // "}" is left to the block
                stops[j] = nearest[depth - low];
            }
            this.stops = stops;
        }
        return this.stops;
    },
    statements: function (inBlock) {
        var list = [];
        while (true) {
            var c = this.peek();
            if (c === '' || (inBlock && c === '}'))
                return list;
            if (c === ';') {
                ++this.i;
                continue;
            }
            var at = this.i;
            try {
                var st = this.statement();
                if (st)
                    list.push(st);
                else
                    this.skip(at, 'unknown statement');
            } catch (e) {
                this.skip(at, e.message);
            }
        }
    },
    statement: function () {
        var at = this.i;
        var w = this.word();
        if (!w)
            return null;
        if (this.peek() === '{')
            return { kind: 'event', name: this.eventName(w), standard: false,
                actions: this.block() };
        var verb = this.verbs[this.code(w)];
        if (!verb)
            return null;
        if (verb === 'Set')
            return this.setStatement();
        if (verb === 'Headline')
            return this.headline();
        if (verb === 'Update') {
            this.eat(';');
            return { kind: 'update' };
        }
        var st = this.action(verb);
        st.at = at;
        this.eat(';');
        return st;
    },
    eventName: function (w) {
        return /^\d+$/.test(w) ? this.eventWords[+w] || w : w;
    },
    setStatement: function () {
        this.ws();
        var start = this.i;
        NAME.lastIndex = start;
        NAME.test(this.s);
        this.i = NAME.lastIndex;
        var name = this.s.slice(start, this.i);
        if (!name)
            throw new ParseError('name expected');
        if (!this.eat('='))
            this.ws();
        var c = this.peek(), st = { kind: 'set', name: name };
        if (c === '{') {
            st = { kind: 'event', name: name, standard: true, actions: this.block() };
        } else if (c === "'") {
            st.text = this.quoted('stmt', false);
        } else if (c === '(') {
            ++this.i;
            var op = this.code(this.word());
            var a = this.word(), b = this.word();
            if (!this.eat(')'))
                throw new ParseError('")" expected');
            st.op = op === 11 ? 'add' : op === 12 ? 'sub' : 'unknown';
            st.operands = [a, b];
        } else {
            st.value = this.word();
        }
        this.eat(';');
        return st;
    },
    action: function (verb) {
        var st = { kind: 'action', verb: verb };
        switch (verb) {
        case 'Internet':
            st.url = this.quoted('quote', false);
            st.target = this.quoted('stmt', false);
            break;
        case 'Timer':
            st.timer = this.number();
            st.duration = this.number();
            break;
        case 'Audio':
            st.mode = this.number();
            if (this.peek() === "'")
                st.url = this.quoted('stmt', false);
            else
                st.audio = this.number();
            break;
        case 'Output':
            st.destination = this.number();
            st.text = this.quoted('stmt', false);
            break;
        case 'Cursor':
            st.cursor = this.number();
            break;
        case 'Script':
            st.language = this.number();
            if (st.language === 0)
                st.project = this.quoted('brace', false);
            st.body = this.rawBlock();
            break;
        case 'Read':
            st.file = this.quoted('word', false);
            st.reset = this.number();
            break;
        case 'Pause':
            st.duration = this.number();
            break;
        default:   // "Call": no form of its own is known; keep its words
            var words = [];
            while (this.peek() && this.peek() !== ';' && this.peek() !== '}')
                words.push(this.peek() === "'" ? this.quoted('stmt', false)
                    : this.word() || this.s.charAt(this.i++));
            st.args = words;
        }
        return st;
    },
    headlineItem: function (h, item, w) {
        switch (item) {
        case 'Type': h.type = this.number(); break;
        case 'Align': h.align = this.number(); break;
        case 'Text': h.text = this.quoted('item', true); break;
        case 'Image': h.image = this.number(); break;
        case 'Font': h.font = this.quoted('item', true); break;
        case 'FontSize': h.fontSize = this.number(); break;
        case 'FontStyle': h.fontStyle = this.number(); break;
        case 'Color': h.color = this.colour(); break;
        case 'Days': h.days = this.number(); break;
        case 'Expires': h.expires = this.quoted('item', true); break;
        case 'Commences': h.commences = this.quoted('item', true); break;
        case 'Block': h.block = this.number() ? 1 : 0; break;
        default:
            throw new ParseError('unknown headline item "' + w + '"');
        }
    },
    // Passes over the value of a headline item that cannot be read: a quoted text, a block or
    // one word, whichever comes.
    skipValue: function () {
        var c = this.peek();
        if (c === "'") {
            try {
                this.quoted('item', true);
            } catch (e) {
                this.i = this.s.length;
            }
        } else if (c === '{') {
            var s = this.s, depth = 0, j = this.i;
            for (; j < s.length; ++j) {
                var b = s.charCodeAt(j);
                if (b === 123) ++depth;
                else if (b === 125 && --depth === 0) { ++j; break; }
            }
            this.i = j;
        } else if (c && c !== ';' && c !== '}') {
            this.word();
        }
    },
    headline: function () {
        var h = { kind: 'headline', type: 0, align: 0, color: 0, block: 1, image: -1,
            text: '', font: 'Arial', fontSize: 11, fontStyle: 0, expires: '',
            commences: '', days: 127, events: [] };
        while (true) {
            var c = this.peek();
            if (c === '' || c === '}')
                break;
            if (c === ';') {
                ++this.i;
                break;
            }
            var at = this.i;
            var w = this.word();
            if (!w) {
                // Not a word at all (a stray "=", "(" or ")"): skip that character.
                this.note(at, this.s.charAt(this.i), 'headline item expected');
                ++this.i;
                continue;
            }
            // Older files write the link as "Set EventClicked={...}" or "EventOver {...}".
            if (/^set$/i.test(w) && /^\s+Event(Clicked|Over)\s*=?\s*{/i.test(this.s.slice(this.i, this.i + 32))) {
                this.ws();
                NAME.lastIndex = this.i;
                NAME.test(this.s);
                w = this.s.slice(this.i, NAME.lastIndex);
                this.i = NAME.lastIndex;
                this.eat('=');
            }
            var from = this.i;
            try {
                if (this.peek() === '{')
                    h.events.push({ name: this.eventName(w), actions: this.block() });
                else
                    this.headlineItem(h, this.items[this.code(w)], w);
            } catch (e) {
                // One item that cannot be read is skipped with its value; the headline stays.
                // An item that ran to the end of the text (an unclosed block) ends there.
                if (this.i < this.s.length) {
                    this.i = from;
                    this.skipValue();
                }
                this.note(at, this.i, e.message);
            }
        }
        // The link the designer writes as the headline's click and over handlers.
        h.url = '';
        h.target = '';
        h.status = '';
        // Older files name these events EventClicked and EventOver (see headlineEvent).
        var clicked = h.events.length ? headlineEvent(h, 'OnClicked') : null;
        var over = h.events.length ? headlineEvent(h, 'OnOver') : null;
        h.events.forEach(function (ev) {
            ev.actions.forEach(function (a) {
                if (ev.actions === clicked && a.verb === 'Internet' && !h.url) {
                    h.url = a.url;
                    h.target = a.target;
                }
                if (ev.actions === over && a.verb === 'Output' && !h.status)
                    h.status = a.text;
            });
        });
        return h;
    }
};

// A headline's OnClicked or OnOver actions: the block of that name, else the one older files
// write for it (EventClicked, EventOver), else null.
/**
 * @param {{events?: {name: string, actions: any[]}[]}} h
 * @param {string} name
 */
function headlineEvent(h, name) {
    var events = h.events || [];
    var old = name.replace(/^On/i, 'Event').toLowerCase();
    for (var pass = 0; pass < 2; ++pass) {
        var want = pass === 0 ? name.toLowerCase() : old;
        for (var i = 0; i < events.length; ++i) {
            if (events[i].name.toLowerCase() === want) return events[i].actions;
        }
    }
    return null;
}

function settingValue(name, st) {
    if (st.text !== undefined)
        return st.text;
    var w = st.value || '';
    var m = /^0x([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(w);
    if (m)
        return parseInt(m[1], 16) | parseInt(m[2], 16) << 8 | parseInt(m[3], 16) << 16;
    return Parser.prototype.code.call(this, w);
}

// The model of a whole script: the project's settings, the configured names, the
// headlines, the event blocks and every statement in order (for the interpreter).
/**
 * @param {string} script
 * @param {Record<string, number>} [tokens]
 * @returns {import('./types.js').Model}
 */
function parse(script, tokens) {
    var p = new Parser(String(script || ''), tokens);
    var statements = p.statements(false);
    /** @type {import('./types.js').Model} */
    var model = {
        project: {}, names: { days: DAY_NAMES.slice(), months: MONTH_NAMES.slice(),
            meridiems: ['AM', 'PM'] },
        headlines: [], events: [], statements: statements, skipped: p.skipped, skippedCount: 0
    };
    Object.keys(PROJECT_DEFAULTS).forEach(function (k) {
        model.project[k] = PROJECT_DEFAULTS[k];
    });
    var context = { tokens: tokens || {} };
    statements.forEach(function (st) {
        if (st.kind === 'headline') {
            model.headlines.push(st);
        } else if (st.kind === 'event') {
            model.events.push(st);
        } else if (st.kind === 'set') {
            var key = PROJECT_NAMES[st.name.toLowerCase()];
            var m;
            if (key && st.text === undefined) {
                var v = settingValue.call(context, key, st);
                if (typeof v === 'number' && !isNaN(v))
                    model.project[key] = v;
                else
                    p.note(0, st.name, 'bad value');
            } else if ((m = /^Day([0-6])$/i.exec(st.name)) && st.text !== undefined) {
                model.names.days[+m[1]] = st.text;
            } else if ((m = /^Month(\d\d?)$/i.exec(st.name)) && +m[1] < 12 &&
                st.text !== undefined) {
                model.names.months[+m[1]] = st.text;
            } else if (/^(AM|PM)$/i.test(st.name) && st.text !== undefined) {
                model.names.meridiems[st.name.toUpperCase() === 'AM' ? 0 : 1] = st.text;
            }
        }
    });
    model.skippedCount = p.skippedCount;
    return model;
}

// The model of a ticker from its parameters (name -> value).
/**
 * @param {Record<string, any>} params
 * @param {{width?: number, height?: number}} [size]
 * @param {(function(string): string)|null} [repair]
 * @returns {import('./types.js').Model}
 */
function readModel(params, size, repair) {
    var r = readParams(params, repair);
    var model = parse(r.script, r.tokens);
    model.name = r.name;
    model.images = r.images;
    model.audio = r.audio;
    model.tokens = r.tokens;
    model.width = size && size.width || 250;
    model.height = size && size.height || 150;
    return model;
}

export { SPACE, WORD, NAME, unescapeText, FOLLOW, Parser, settingValue, parse, readModel, headlineEvent };
