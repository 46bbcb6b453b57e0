// parser
import { KEYWORDS, VERBS, ITEMS, EVENT_WORDS, groupByToken, PROJECT_DEFAULTS, PROJECT_NAMES, DAY_NAMES, MONTH_NAMES } from './keywords.js';
import { readParams } from './parameters.js';

/* ---------------------------------------------------------------- parser ---------- */

var SPACE = /\s*/y;
var WORD = /[^\s;={}()']*/y;
var NAME = /[^\s=;{}]*/y;

// Escapes of quoted items: \n a line break, \x22 a double quote, \' a single quote.
function unescapeText(text) {
    return text.replace(/\\(n|x22|')/g, function (m, c) {
        return c === 'n' ? '\n' : c === 'x22' ? '"' : "'";
    });
}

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

function Parser(text, tokens) {
    this.s = text;
    this.i = 0;
    this.tokens = tokens || {};
    this.skipped = [];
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
            throw new Error('number expected at "' + w + '"');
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
    quoted: function (follow, escaped) {
        if (!this.eat("'"))
            throw new Error('quote expected');
        var s = this.s, start = this.i, end = -1, first = -1;
        for (var j = s.indexOf("'", start); j >= 0; j = s.indexOf("'", j + 1)) {
            if (escaped && s.charAt(j - 1) === '\\' && j > start)
                continue;
            if (first < 0)
                first = j;
            if (follow.test(s.slice(j + 1, j + 64))) {
                end = j;
                break;
            }
        }
        if (end < 0)
            end = first;
        if (end < 0)
            throw new Error('unterminated text');
        this.i = end + 1;
        var text = s.slice(start, end);
        return escaped ? unescapeText(text) : text;
    },
    // A block's raw text ("{...}" of a script action), braces counted.
    rawBlock: function () {
        if (!this.eat('{'))
            throw new Error('block expected');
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
        throw new Error('unclosed block');
    },
    block: function () {
        if (!this.eat('{'))
            throw new Error('block expected');
        var list = this.statements(true);
        if (!this.eat('}'))
            throw new Error('unclosed block');
        return list;
    },
    // Skips a statement that cannot be read: to the next ";" outside braces.
    skip: function (from, why) {
        var s = this.s, depth = 0, j = from;
        for (; j < s.length; ++j) {
            var c = s.charAt(j);
            if (c === '{')
                ++depth;
            else if (c === '}') {
                if (depth === 0)
                    break;
                --depth;
            } else if (c === ';' && depth === 0) {
                ++j;
                break;
            }
        }
        this.skipped.push({ at: from, text: s.slice(from, Math.min(j, from + 60)), why: why });
        this.i = Math.max(j, from + 1);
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
            throw new Error('name expected');
        if (!this.eat('='))
            this.ws();
        var c = this.peek(), st = { kind: 'set', name: name };
        if (c === '{') {
            st = { kind: 'event', name: name, standard: true, actions: this.block() };
        } else if (c === "'") {
            st.text = this.quoted(FOLLOW.stmt, false);
        } else if (c === '(') {
            ++this.i;
            var op = this.code(this.word());
            var a = this.word(), b = this.word();
            if (!this.eat(')'))
                throw new Error('")" expected');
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
            st.url = this.quoted(FOLLOW.quote, false);
            st.target = this.quoted(FOLLOW.stmt, false);
            break;
        case 'Timer':
            st.timer = this.number();
            st.duration = this.number();
            break;
        case 'Audio':
            st.mode = this.number();
            if (this.peek() === "'")
                st.url = this.quoted(FOLLOW.stmt, false);
            else
                st.audio = this.number();
            break;
        case 'Output':
            st.destination = this.number();
            st.text = this.quoted(FOLLOW.stmt, false);
            break;
        case 'Cursor':
            st.cursor = this.number();
            break;
        case 'Script':
            st.language = this.number();
            if (st.language === 0)
                st.project = this.quoted(FOLLOW.brace, false);
            st.body = this.rawBlock();
            break;
        case 'Read':
            st.file = this.quoted(FOLLOW.word, false);
            st.reset = this.number();
            break;
        case 'Pause':
            st.duration = this.number();
            break;
        default:   // "Call": no form of its own is known; keep its words
            var words = [];
            while (this.peek() && this.peek() !== ';' && this.peek() !== '}')
                words.push(this.peek() === "'" ? this.quoted(FOLLOW.stmt, false)
                    : this.word() || this.s.charAt(this.i++));
            st.args = words;
        }
        return st;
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
            var w = this.word();
            if (!w)
                throw new Error('headline item expected at "' + c + '"');
            if (this.peek() === '{') {
                h.events.push({ name: this.eventName(w), actions: this.block() });
                continue;
            }
            switch (this.items[this.code(w)]) {
            case 'Type': h.type = this.number(); break;
            case 'Align': h.align = this.number(); break;
            case 'Text': h.text = this.quoted(FOLLOW.item, true); break;
            case 'Image': h.image = this.number(); break;
            case 'Font': h.font = this.quoted(FOLLOW.item, true); break;
            case 'FontSize': h.fontSize = this.number(); break;
            case 'FontStyle': h.fontStyle = this.number(); break;
            case 'Color': h.color = this.colour(); break;
            case 'Days': h.days = this.number(); break;
            case 'Expires': h.expires = this.quoted(FOLLOW.item, true); break;
            case 'Commences': h.commences = this.quoted(FOLLOW.item, true); break;
            case 'Block': h.block = this.number() ? 1 : 0; break;
            default:
                throw new Error('unknown headline item "' + w + '"');
            }
        }
        // The link the designer writes as the headline's click and over handlers.
        h.url = '';
        h.target = '';
        h.status = '';
        h.events.forEach(function (ev) {
            ev.actions.forEach(function (a) {
                if (ev.name === 'OnClicked' && a.verb === 'Internet' && !h.url) {
                    h.url = a.url;
                    h.target = a.target;
                }
                if (ev.name === 'OnOver' && a.verb === 'Output' && !h.status)
                    h.status = a.text;
            });
        });
        return h;
    }
};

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
function parse(script, tokens) {
    var p = new Parser(String(script || ''), tokens);
    var statements = p.statements(false);
    var model = {
        project: {}, names: { days: DAY_NAMES.slice(), months: MONTH_NAMES.slice(),
            meridiems: ['AM', 'PM'] },
        headlines: [], events: [], statements: statements, skipped: p.skipped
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
                    p.skipped.push({ at: 0, text: st.name, why: 'bad value' });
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
    return model;
}

// The model of a ticker from its parameters (name -> value).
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

export { SPACE, WORD, NAME, unescapeText, FOLLOW, Parser, settingValue, parse, readModel };
