/* Tickora.js: the headline ticker for today's browsers.
 *
 * Finds every <APPLET CODE="Tickora..."> that Tickora writes into a page, reads its PARAM
 * elements (the script in the applet's statement language, the images, audio and keyword
 * tokens) and draws the ticker in the applet's place. One classic script, no dependencies.
 *
 * Inside: parameters -> script text; parser -> model; schedule; layout; styles (one state
 * machine per display style, driven by elapsed time); the interpreter (events, actions,
 * variables, timers), the input file and audio; renderer (one DOM box per ticker); the
 * behaviour that joins a ticker to its interpreter.
 */
(function (root) {
    'use strict';

    var hasDom = typeof document !== 'undefined' && typeof window !== 'undefined';
    if (hasDom && root.Tickora && root.Tickora.version) {
        // Loaded a second time: only pick up tickers that are new since.
        root.Tickora.scan();
        return;
    }

    /* ---------------------------------------------------------------- keywords -------- */

    // The applet's keyword table: word -> token. A page lists the tokens its script uses;
    // a word missing from that list falls back to this table.
    var KEYWORDS = (function () {
        var pairs = ('internet 1 timer 2 call 3 audio 4 output 5 cursor 6 set 7 script 8 ' +
            'read 9 pause 10 add 11 sub 12 status 0 console 1 yes 1 no 0 true 1 false 0 ' +
            'play 0 loop 1 stop 2 defaultcursor 0 crosshaircursor 1 textcursor 2 waitcursor 3 ' +
            'sw_resizecursor 4 se_resizecursor 5 nw_resizecursor 6 ne_resizecursor 7 ' +
            'n_resizecursor 8 s_resizecursor 9 w_resize 10 e_resizecursor 11 handcursor 12 ' +
            'movecursor 13 zeltascript 0 javascript 1 headline 50 update 51 type 0 align 1 ' +
            'text 2 image 3 font 4 fontsize 5 fontstyle 6 color 7 days 8 expires 9 ' +
            'commences 10 block 11 onclicked 12 onover 13 alignleft 0 aligncenter 1 ' +
            'alignright 2 alignjustify 3 aligntop 0 alignbottom 2 typetext 0 typeimage 1 ' +
            'typeline 2 imagenormal 0 imagetile 1 imagescale 2 bordernone 0 borderflat 1 ' +
            'borderbevel 2 borderpoint 3 borderraised 4 smoothscroll 0 typedscroll 1 ' +
            'fadepage 2 typedpage 3 fadesingle 4 typedsingle 5 smoothscrollfadeout 6 ' +
            'smoothscrollfadein 7 typedscrollfadeout 8 typedscrollfadein 9').split(' ');
        var table = {};
        for (var i = 0; i < pairs.length; i += 2)
            table[pairs[i]] = +pairs[i + 1];
        return table;
    })();

    // The keywords that begin a statement, the items of a headline statement, and the events
    // that have a keyword of their own. A number means the keyword of its group whose token it
    // is, so a page whose token list differs from the built-in table still reads right.
    var VERBS = ['Internet', 'Timer', 'Call', 'Audio', 'Output', 'Cursor', 'Set', 'Script',
        'Read', 'Pause', 'Headline', 'Update'];
    var ITEMS = ['Type', 'Align', 'Text', 'Image', 'Font', 'FontSize', 'FontStyle', 'Color',
        'Days', 'Expires', 'Commences', 'Block'];
    var EVENT_WORDS = ['OnClicked', 'OnOver'];

    function groupByToken(words, tokens) {
        var map = {};
        words.forEach(function (w) {
            var k = w.toLowerCase();
            var t = Object.prototype.hasOwnProperty.call(tokens, k) ? tokens[k] : KEYWORDS[k];
            if (!(t in map))
                map[t] = w;
        });
        return map;
    }

    // The applet's own default for every setting; the page writes only values that differ.
    var PROJECT_DEFAULTS = {
        refresh: 0, random: -1, hMargin: 5, vMargin: 0, highlight: 1,
        highlightColor: 0xFFFFFF, bgColor: 0x88BD88, bgImage: -1, bgStyle: 0, bgAlignX: 1,
        bgAlignY: 1, bgOffsetX: 0, bgOffsetY: 0, fgImage: -1, fgStyle: 0, fgAlignX: 1,
        fgAlignY: 1, fgOffsetX: 0, fgOffsetY: 0, borderStyle: 2, borderSize: 5,
        borderSmooth: 1, borderTopColor: 0xFFFFFF, borderMidColor: 0x88BD88,
        borderBotColor: 0x000000, frameSize: 0, frameColor: 0x000000, mode: 0,
        blockPause: 1000, blockSpacing: 20, linePause: 250, lineSpacing: 0, scrollRate: 20,
        pagePause: 2000, typePause: 100, fadeRate: 1000, scrollButtons: 0,
        scrollColor: 0x00FF00, scrollSize: 10, scrollUpX: 0, scrollUpY: 0, scrollDownX: 0,
        scrollDownY: 0
    };
    var PROJECT_NAMES = {};
    Object.keys(PROJECT_DEFAULTS).forEach(function (k) { PROJECT_NAMES[k.toLowerCase()] = k; });

    var DAY_NAMES = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday',
        'Saturday'];
    var MONTH_NAMES = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
        'September', 'October', 'November', 'December'];

    /* ------------------------------------------------------- parameters -> script ------ */

    // The value of a numbered parameter run ("Script0", "Script1", ...), its "+" marks
    // removed. `get` answers a parameter's value by name (any case) or undefined.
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

    function parseTokenList(text) {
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

    /* -------------------------------------------------------------- schedule ---------- */

    // "YYYY/MM/DD" to a local day number (days since 1970-01-01 in local time), or null.
    function dayNumber(text) {
        var m = /^(\d{4})\/(\d{1,2})\/(\d{1,2})$/.exec(text || '');
        if (!m)
            return null;
        return Math.round(Date.UTC(+m[1], +m[2] - 1, +m[3]) / 86400000);
    }

    function localDayNumber(date) {
        return Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) /
            86400000);
    }

    // Whether a headline is shown on the visitor's local date: its weekday in the mask,
    // on or after the commence date, on or before the expiry date.
    function eligible(h, date) {
        if (!((h.days >> date.getDay()) & 1))
            return false;
        var today = localDayNumber(date);
        var from = dayNumber(h.commences), until = dayNumber(h.expires);
        if (from !== null && today < from)
            return false;
        if (until !== null && today > until)
            return false;
        if (h.type === 1 && h.image < 0)
            return false;
        return true;
    }

    // The headlines of one cycle: the eligible ones in order, or `count` of them chosen at
    // random (kept in their order) when the project asks for random headlines.
    function chooseHeadlines(headlines, date, count, random) {
        var list = headlines.filter(function (h) { return eligible(h, date); });
        if (count > 0 && count < list.length) {
            var picked = list.map(function (h, i) { return i; });
            for (var i = picked.length - 1; i > 0; --i) {
                var j = Math.floor((random || Math.random)() * (i + 1));
                var t = picked[i];
                picked[i] = picked[j];
                picked[j] = t;
            }
            picked = picked.slice(0, count).sort(function (a, b) { return a - b; });
            list = picked.map(function (i) { return list[i]; });
        }
        return list;
    }

    function msToMidnight(date) {
        var next = new Date(date.getFullYear(), date.getMonth(), date.getDate() + 1);
        return next.getTime() - date.getTime();
    }

    /* ---------------------------------------------------------- dynamic text ----------- */

    function pad(n, w) {
        n = String(n);
        while (n.length < (w || 2))
            n = '0' + n;
        return n;
    }

    // A strftime pattern with the configured names; %g is the date and time in GMT.
    function formatDate(pattern, date, names) {
        names = names || { days: DAY_NAMES, months: MONTH_NAMES, meridiems: ['AM', 'PM'] };
        var h = date.getHours();
        return pattern.replace(/%([a-zA-Z%])/g, function (m, c) {
            switch (c) {
            case 'a': return names.days[date.getDay()].slice(0, 3);
            case 'A': return names.days[date.getDay()];
            case 'b': case 'h': return names.months[date.getMonth()].slice(0, 3);
            case 'B': return names.months[date.getMonth()];
            case 'c': return formatDate('%a %b %d %H:%M:%S %Y', date, names);
            case 'd': return pad(date.getDate());
            case 'e': return String(date.getDate());
            case 'H': return pad(h);
            case 'I': return pad(h % 12 || 12);
            case 'j':
                return pad(localDayNumber(date) -
                    localDayNumber(new Date(date.getFullYear(), 0, 1)) + 1, 3);
            case 'm': return pad(date.getMonth() + 1);
            case 'M': return pad(date.getMinutes());
            case 'p': return names.meridiems[h < 12 ? 0 : 1];
            case 'S': return pad(date.getSeconds());
            case 'u': return String(date.getDay() || 7);
            case 'w': return String(date.getDay());
            case 'x': return formatDate('%m/%d/%y', date, names);
            case 'X': return formatDate('%H:%M:%S', date, names);
            case 'y': return pad(date.getFullYear() % 100);
            case 'Y': return String(date.getFullYear());
            case 'g': return date.toUTCString();
            case '%': return '%';
            default: return m;
            }
        });
    }

    var DYNAMIC = /\$\{date\.([^}]*)\}/g;

    function hasDynamicText(text) {
        return text.indexOf('${date.') >= 0;
    }

    function expandText(text, date, names) {
        return text.replace(DYNAMIC, function (m, pattern) {
            return formatDate(pattern, date, names);
        });
    }

    /* ---------------------------------------------------------------- styles ---------- */

    var MODE = { SMOOTH: 0, TYPED: 1, FADE_PAGE: 2, TYPED_PAGE: 3, FADE_SINGLE: 4,
        TYPED_SINGLE: 5, SMOOTH_OUT: 6, SMOOTH_IN: 7, TYPED_OUT: 8, TYPED_IN: 9 };

    // The vertical arrangement of one cycle: each line's offset from the first and whether it
    // starts a block. `heights` are measured; `starts` are the headlines' block flags.
    function arrange(heights, starts, p) {
        var y = 0, lines = [];
        for (var i = 0; i < heights.length; ++i) {
            if (i > 0)
                y += starts[i] ? p.blockSpacing : p.lineSpacing;
            lines.push({ y: y, h: heights[i], block: i === 0 || !!starts[i] });
            y += heights[i];
        }
        return { lines: lines, total: y };
    }

    // Scroll styles. Content moves up one pixel per scroll-rate milliseconds; when a line's
    // top reaches the top of the view the motion waits the line pause (the block pause for a
    // block's first line). `u` is the distance scrolled within the current cycle of length L.
    function ScrollStyle(layout, view, p, mode, fromBottom) {
        this.p = p;
        this.mode = mode;
        this.view = view;
        this.layout = layout;
        var lines = layout.lines, maxH = 0;
        lines.forEach(function (l) { maxH = Math.max(maxH, l.h); });
        this.L = Math.max(layout.total + p.blockSpacing, view + maxH, 1);
        this.stops = lines.map(function (l, i) {
            return { u: (view + l.y) % this.L, line: i };
        }, this).sort(function (a, b) { return a.u - b.u; });
        this.rate = Math.max(p.scrollRate, 1);
        this.typed = mode === MODE.TYPED || mode === MODE.TYPED_OUT || mode === MODE.TYPED_IN;
        this.time = 0;       // elapsed ms
        this.carry = 0;      // ms towards the next pixel
        this.entered = [];   // time each line entered the view, for typing
        this.cycle = 0;
        this.travelled = 0;  // pixels moved in all, for lines of a cycle gone before
        // Start with the first line at the top, in its pause; or, following a cycle of other
        // headlines, with it entering at the bottom and nothing above it.
        this.fresh = !!fromBottom;
        this.u = lines.length && !fromBottom ?
            this.stops.filter(function (s) { return s.line === 0; })[0].u : 0;
        this.wait = lines.length && !fromBottom ? this.pauseOf(0) : 0;
        for (var i = 0; i < lines.length; ++i) {
            if (this.topOf(i) < view)
                this.entered[i] = -1e9;   // shown whole from the start
        }
    }

    ScrollStyle.prototype = {
        // New sizes (lines measured since): the motion goes on from where it is.
        relayout: function (layout) {
            var lines = layout.lines, maxH = 0;
            lines.forEach(function (l) { maxH = Math.max(maxH, l.h); });
            this.layout = layout;
            this.L = Math.max(layout.total + this.p.blockSpacing, this.view + maxH, 1);
            this.stops = lines.map(function (l, i) {
                return { u: (this.view + l.y) % this.L, line: i };
            }, this).sort(function (a, b) { return a.u - b.u; });
            this.u %= this.L;
        },
        pauseOf: function (i) {
            return this.layout.lines[i].block ? this.p.blockPause : this.p.linePause;
        },
        topOf: function (i) {
            var t = this.view + this.layout.lines[i].y - this.u;
            if (t > this.view && !this.fresh)
                t -= this.L;   // the copy of the previous cycle
            return t;
        },
        nextStop: function () {
            for (var k = 0; k < this.stops.length; ++k) {
                if (this.stops[k].u > this.u)
                    return this.stops[k];
            }
            return this.stops.length ? { u: this.stops[0].u + this.L, line: this.stops[0].line }
                : null;
        },
        // Moves `px` pixels (never past the next stop); records lines that come into view.
        move: function (px) {
            var before = this.u;
            this.u += px;
            this.travelled += px;
            if (this.u >= this.L) {
                this.u -= this.L;
                this.cycle++;
                this.entered = [];
                this.fresh = false;
            }
            for (var i = 0; i < this.layout.lines.length; ++i) {
                if (this.entered[i] === undefined && this.topOf(i) < this.view &&
                    this.topOf(i) > -this.layout.lines[i].h)
                    this.entered[i] = this.time;
            }
            return this.u !== before;
        },
        advance: function (dt) {
            if (!this.layout.lines.length)
                return;
            var guard = 0;
            while (dt > 0 && guard++ < 100000) {
                if (this.wait > 0) {
                    var w = Math.min(this.wait, dt);
                    this.wait -= w;
                    this.time += w;
                    dt -= w;
                    continue;
                }
                var stop = this.nextStop();
                var dist = stop.u - this.u;
                var need = dist * this.rate - this.carry;
                if (dt >= need) {
                    this.time += need;
                    dt -= need;
                    this.carry = 0;
                    this.move(dist);
                    this.wait = this.pauseOf(stop.line);
                    if (this.wait <= 0 && dist === 0)
                        this.wait = 0;
                } else {
                    var total = this.carry + dt;
                    var px = Math.floor(total / this.rate);
                    this.carry = total - px * this.rate;
                    this.time += dt;
                    dt = 0;
                    if (px)
                        this.move(px);
                }
            }
        },
        // Lines in view: index, top, opacity and (typed styles) how many characters show.
        frame: function (lengths) {
            var out = [], view = this.view;
            for (var i = 0; i < this.layout.lines.length; ++i) {
                var h = this.layout.lines[i].h, top = this.topOf(i);
                if (top >= view || top + h <= 0)
                    continue;
                var o = 1;
                if (this.mode === MODE.SMOOTH_OUT || this.mode === MODE.TYPED_OUT)
                    o = Math.max(0, Math.min(1, (top + h) / Math.max(h, 1)));
                else if (this.mode === MODE.SMOOTH_IN || this.mode === MODE.TYPED_IN)
                    o = Math.max(0, Math.min(1, (view - top) / Math.max(h, 1)));
                var chars = -1;
                if (this.typed && lengths) {
                    var since = this.time - (this.entered[i] === undefined ? this.time
                        : this.entered[i]);
                    chars = Math.min(lengths[i], Math.floor(since / Math.max(this.p.typePause, 1)) + 1);
                    if (this.p.typePause <= 0)
                        chars = lengths[i];
                }
                out.push({ line: i, y: top, opacity: o, chars: chars });
            }
            return out;
        },
        // Steps to the next (+1) or previous (-1) line at the top, in its pause.
        step: function (dir) {
            if (!this.stops.length)
                return;
            var k, idx = -1;
            for (k = 0; k < this.stops.length; ++k) {
                if (this.stops[k].u === this.u)
                    idx = k;
            }
            if (idx < 0) {
                // Between two lines: the one arriving counts as the current line.
                for (k = 0; k < this.stops.length && this.stops[k].u < this.u; ++k);
                idx = k;
            }
            var n = this.stops.length;
            var to = this.stops[((idx + dir) % n + n) % n];
            this.u = to.u;
            this.carry = 0;
            this.wait = this.pauseOf(to.line);
            for (var i = 0; i < this.layout.lines.length; ++i)
                this.entered[i] = -1e9;
        },
        current: function () {
            var best = -1, bestTop = Infinity;
            for (var i = 0; i < this.layout.lines.length; ++i) {
                var t = this.topOf(i);
                if (t >= -0.5 && t < bestTop) {
                    best = i;
                    bestTop = t;
                }
            }
            return best;
        },
        wrapped: function () { return this.cycle; }
    };

    // Page styles: pages of whole blocks that fit the view (one block each for the single
    // styles), faded in and out or typed line by line.
    function PageStyle(layout, view, p, mode, lengths) {
        this.p = p;
        this.mode = mode;
        this.view = view;
        this.fade = mode === MODE.FADE_PAGE || mode === MODE.FADE_SINGLE;
        this.single = mode === MODE.FADE_SINGLE || mode === MODE.TYPED_SINGLE;
        this.hold = this.single ? p.blockPause : p.pagePause;
        this.page = 0;
        this.t = 0;        // ms into the current page
        this.cycle = 0;
        this.relayout(layout, lengths);
    }

    PageStyle.prototype = {
        // Pages of whole blocks; new sizes keep the page shown and the time into it.
        relayout: function (layout, lengths) {
            this.layout = layout;
            this.lengths = lengths || this.lengths || [];
            var p = this.p, view = this.view, single = this.single;
            var blocks = [];
            layout.lines.forEach(function (l, i) {
                if (l.block || !blocks.length)
                    blocks.push([]);
                blocks[blocks.length - 1].push(i);
            });
            var pages = [], page = null, used = 0;
            blocks.forEach(function (b) {
                var first = layout.lines[b[0]], last = layout.lines[b[b.length - 1]];
                var h = last.y + last.h - first.y;
                if (!page || single || used + p.blockSpacing + h > view) {
                    page = [];
                    pages.push(page);
                    used = h;
                } else {
                    used += p.blockSpacing + h;
                }
                Array.prototype.push.apply(page, b);
            });
            this.pages = pages;
            this.page = Math.min(this.page, Math.max(pages.length - 1, 0));
            this.plan();
        },
        // The phases of the current page: how long it takes in, holds and goes out.
        plan: function () {
            var lines = this.pages[this.page] || [];
            if (this.fade) {
                this.inTime = Math.max(this.p.fadeRate, 0);
                this.outTime = this.inTime;
            } else {
                var tp = Math.max(this.p.typePause, 0), total = 0, self = this;
                this.typeAt = lines.map(function (i, k) {
                    var start = total;
                    total += (self.lengths[i] || 0) * tp + (k + 1 < lines.length ? self.p.linePause : 0);
                    return start;
                });
                this.inTime = total;
                this.outTime = 0;
            }
        },
        duration: function () {
            return this.inTime + this.hold + this.outTime;
        },
        advance: function (dt) {
            if (!this.pages.length)
                return;
            var guard = 0;
            this.t += dt;
            while (this.t >= this.duration() && guard++ < 100000) {
                var d = this.duration();
                if (d <= 0 && this.pages.length > 1e6)
                    break;
                this.t -= d;
                this.turn(1);
                if (d <= 0)
                    break;
            }
        },
        turn: function (dir) {
            var n = this.pages.length;
            var next = ((this.page + dir) % n + n) % n;
            if (dir > 0 && next === 0)
                this.cycle++;
            this.page = next;
            this.plan();
        },
        frame: function () {
            var lines = this.pages[this.page] || [], out = [], t = this.t;
            if (!lines.length)
                return out;
            var top = this.layout.lines[lines[0]].y;
            var o = 1;
            if (this.fade) {
                if (t < this.inTime)
                    o = t / this.inTime;
                else if (t > this.inTime + this.hold)
                    o = Math.max(0, 1 - (t - this.inTime - this.hold) / Math.max(this.outTime, 1));
            }
            for (var k = 0; k < lines.length; ++k) {
                var i = lines[k], chars = -1;
                if (!this.fade) {
                    var tp = Math.max(this.p.typePause, 0);
                    if (t < this.typeAt[k])
                        continue;
                    chars = tp ? Math.min(this.lengths[i] || 0,
                        Math.floor((t - this.typeAt[k]) / tp) + 1) : (this.lengths[i] || 0);
                }
                out.push({ line: i, y: this.layout.lines[i].y - top, opacity: o, chars: chars });
            }
            return out;
        },
        // Steps a page: shown whole at once, at the start of its hold.
        step: function (dir) {
            this.turn(dir);
            this.t = this.inTime;
        },
        current: function () {
            var lines = this.pages[this.page];
            return lines && lines.length ? lines[0] : -1;
        },
        wrapped: function () { return this.cycle; }
    };

    function createStyle(mode, layout, view, p, lengths, fromBottom) {
        if (mode === MODE.FADE_PAGE || mode === MODE.TYPED_PAGE || mode === MODE.FADE_SINGLE ||
            mode === MODE.TYPED_SINGLE)
            return new PageStyle(layout, view, p, mode, lengths);
        return new ScrollStyle(layout, view, p, (mode >= 0 && mode <= 9) ? mode : MODE.SMOOTH,
            fromBottom);
    }

    // Reduced motion: one block at a time, a short cross-fade, the visitor steps.
    function calmParams(p) {
        var q = {};
        Object.keys(p).forEach(function (k) { q[k] = p[k]; });
        q.fadeRate = Math.min(p.fadeRate, 150);
        q.blockPause = Math.max(p.pagePause, p.blockPause, 2000);
        return q;
    }

    /* ----------------------------------------------------------- interpreter ---------- */

    // Event blocks, the nine actions, variables and timers.
    // Pure of the page: everything it does to the outside goes through its host (the ticker), and
    // time comes from the clock it is given, so tests drive it without a browser.
    //
    // It runs the statements the parser builds: "set" (a variable), "event" (a block defined at
    // run time, as the page's OnTimer0), "action" (the verbs below); anything else is skipped.

    var CURSORS = ['default', 'crosshair', 'text', 'wait', 'sw-resize', 'se-resize', 'nw-resize',
        'ne-resize', 'n-resize', 's-resize', 'w-resize', 'e-resize', 'pointer', 'move'];
    var MAX_TIMER_MS = 0x7fffffff;
    var MAX_DEPTH = 16;

    function Interpreter(host, clock) {
        this.host = host;
        this.clock = clock;
        this.vars = Object.create(null);
        this.events = Object.create(null);
        this.timers = Object.create(null);
        this.warned = Object.create(null);
        this.depth = 0;
    }

    // A problem that would repeat on every mouse move is reported once per ticker.
    Interpreter.prototype.warnOnce = function (key, message) {
        if (this.warned[key]) return;
        this.warned[key] = true;
        this.host.warn(message);
    };

    Interpreter.prototype.setEvent = function (name, actions) {
        this.events[String(name).toLowerCase()] = actions;
    };

    Interpreter.prototype.hasEvent = function (name) {
        var body = this.events[String(name).toLowerCase()];
        return !!(body && body.length);
    };

    Interpreter.prototype.clearEvents = function () {
        this.events = Object.create(null);
    };

    // Runs the block of the named event; false when the project has none.
    Interpreter.prototype.fire = function (name) {
        var body = this.events[String(name).toLowerCase()];
        if (!body || !body.length) return false;
        this.run(body);
        return true;
    };

    Interpreter.prototype.run = function (actions) {
        if (this.depth >= MAX_DEPTH) {
            this.warnOnce('depth',
                'actions call each other too deeply; the innermost were skipped');
            return;
        }
        this.depth++;
        try {
            for (var i = 0; i < actions.length; i++) {
                var st = actions[i];
                try {
                    this.exec(st);
                } catch (e) {
                    // Once per statement: the values in the message may change on every move.
                    this.warnOnce('exec:' + st.kind + ':' + (st.verb || st.name) + ':' + st.at,
                        'an action failed: ' + (e && e.message || e));
                }
            }
        } finally {
            this.depth--;
        }
    };

    Interpreter.prototype.exec = function (st) {
        var host = this.host;
        if (st.kind === 'set') return this.assign(st);
        if (st.kind === 'event') return this.setEvent(st.name, st.actions);
        if (st.kind === 'update') return;
        if (st.kind !== 'action') {
            this.warnOnce('kind:' + st.kind, 'a ' + st.kind + ' statement cannot run in an event');
            return;
        }
        switch (st.verb) {
        case 'Timer': return this.startTimer(st.timer, st.duration);
        case 'Read': return host.read(st.file, !!st.reset);
        case 'Pause': return host.pause(Math.max(0, Number(st.duration) || 0));
        case 'Internet': return host.navigate(st.url, st.target || '_self');
        case 'Output': return this.output(st.destination, st.text);
        case 'Cursor': return this.cursor(st.cursor);
        case 'Audio': return host.audio(st.mode, st.url !== undefined ? st.url : st.audio);
        case 'Script':
            if (st.language === 1) return host.javascript(st.body);
            if (st.language === 0) return host.external(st.project, st.body);
            this.warnOnce('script:' + st.language, 'script language ' + st.language +
                ' is unknown; the script was skipped');
            return;
        default:
            this.warnOnce('verb:' + st.verb, 'the action "' + st.verb + '" is unknown; skipped');
        }
    };

    Interpreter.prototype.get = function (name) {
        var key = String(name).toLowerCase();
        if (key in this.vars) return this.vars[key];
        this.warnOnce('unset:' + key, 'variable "' + name + '" was never set; 0 used');
        return 0;
    };

    Interpreter.prototype.set = function (name, value) {
        this.vars[String(name).toLowerCase()] = value;
    };

    Interpreter.prototype.isSet = function (name) {
        return String(name).toLowerCase() in this.vars;
    };

    // An operand as written: a number, or else a variable (mouseX and mouseY among them).
    Interpreter.prototype.value = function (word) {
        var n = asNumber(word);
        return isNaN(n) ? this.get(word) : n;
    };

    function asNumber(v) {
        if (typeof v === 'number') return v;
        var s = String(v).trim();
        if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$|^0[xX][0-9a-fA-F]+$/.test(s)) return NaN;
        return Number(s);
    }

    // Add of two numbers sums them and of anything else joins the texts; Sub needs numbers.
    Interpreter.prototype.compute = function (op, x, y) {
        var nx = asNumber(x);
        var ny = asNumber(y);
        if (op === 'add') return isNaN(nx) || isNaN(ny) ? String(x) + String(y) : nx + ny;
        if (isNaN(nx) || isNaN(ny))
            throw new Error('cannot subtract "' + y + '" from "' + x + '"');
        return nx - ny;
    };

    Interpreter.prototype.assign = function (st) {
        var v;
        if (st.op === 'add' || st.op === 'sub')
            v = this.compute(st.op, this.value(st.operands[0]), this.value(st.operands[1]));
        else if (st.op !== undefined)
            throw new Error('"' + st.name + '" is set with an unknown operation');
        else if (st.text !== undefined)
            v = st.text;
        else
            v = this.value(st.value);
        this.set(st.name, v);
    };

    // ${name} in a text shows the variable's value; ${date....} is the date tokens' and left alone.
    Interpreter.prototype.expand = function (text) {
        var self = this;
        return String(text).replace(/\$\{([A-Za-z_][A-Za-z0-9_]*)\}/g, function (whole, name) {
            if (self.isSet(name)) return String(self.get(name));
            self.warnOnce('unset:' + name.toLowerCase(),
                'variable "' + name + '" was never set; shown as written');
            return whole;
        });
    };

    Interpreter.prototype.output = function (dest, text) {
        var shown = this.host.expandText(this.expand(text));
        if (Number(dest) === 1) this.host.console(shown);
        else this.host.status(shown);
    };

    Interpreter.prototype.cursor = function (n) {
        var css = CURSORS[n];
        if (css === undefined) {
            this.warnOnce('cursor:' + n,
                'cursor ' + n + ' does not exist; the cursor is unchanged');
            return;
        }
        this.host.cursor(css);
    };

    // Starts or restarts timer n; when it runs out the event "OnTimer<n>" fires. A duration of 0
    // stops the timer.
    Interpreter.prototype.startTimer = function (n, ms) {
        var self = this;
        var key = String(n);
        this.stopTimer(key);
        ms = Number(ms);
        if (!(ms > 0)) return;
        this.timers[key] = this.clock.timeout(function () {
            delete self.timers[key];
            self.fire('OnTimer' + key);
        }, Math.min(ms, MAX_TIMER_MS));
    };

    Interpreter.prototype.stopTimer = function (key) {
        if (this.timers[key] === undefined) return;
        this.clock.clearTimeout(this.timers[key]);
        delete this.timers[key];
    };

    Interpreter.prototype.stopTimers = function () {
        for (var key in this.timers) this.stopTimer(key);
    };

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

    /* ----------------------------------------------------------------- audio ---------- */

    // Sun .au files (8-bit mu-law) are decoded here for Web Audio, since browsers do not play
    // them; other formats the browser decodes. Sound waits for the visitor's first interaction
    // with the page (the browsers' autoplay rule).

    var AU_MAX_BYTES = 16 * 1024 * 1024;
    var MULAW_BASE = [0, 132, 396, 924, 1980, 4092, 8316, 16764];

    // One mu-law byte as a 16-bit linear value (ITU-T G.711).
    function mulawToLinear(u) {
        var c = ~u & 0xff;
        var segment = (c >> 4) & 7;
        var magnitude = MULAW_BASE[segment] + ((c & 15) << (segment + 3));
        return (c & 0x80) ? 0 - magnitude : magnitude;
    }

    // Checks a Sun audio header and decodes its samples. Accepts only what the designer's audio
    // check accepts: 8-bit mu-law, 8000 to 8012 Hz, one channel. Returns {rate, samples} with
    // samples in -1..1, or throws an Error whose message says what is wrong.
    function decodeAu(bytes) {
        if (!(bytes instanceof Uint8Array)) bytes = new Uint8Array(bytes);
        if (bytes.length < 24) throw new Error('too short for a Sun audio header');
        var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        if (view.getUint32(0) !== 0x2e736e64) throw new Error('not a Sun audio file');
        var offset = view.getUint32(4);
        var encoding = view.getUint32(12);
        var rate = view.getUint32(16);
        var channels = view.getUint32(20);
        if (offset < 24) throw new Error('data offset ' + offset + ' is inside the header');
        if (encoding !== 1) throw new Error('encoding ' + encoding + ' is not 8-bit mu-law');
        if (rate < 8000 || rate > 8012) throw new Error('sample rate ' + rate + ' is not 8000 Hz');
        if (channels !== 1) throw new Error(channels + ' channels instead of one');
        if (offset > bytes.length) throw new Error('the file ends inside its annotation');
        var samples = new Float32Array(bytes.length - offset);
        for (var i = 0; i < samples.length; i++)
            samples[i] = mulawToLinear(bytes[offset + i]) / 32768;
        return { rate: rate, samples: samples };
    }

    function isAu(bytes) {
        return bytes.length >= 4 && bytes[0] === 0x2e && bytes[1] === 0x73 && bytes[2] === 0x6e &&
            bytes[3] === 0x64;
    }

    // The page's sound: one AudioContext, made on the first interaction, shared by every ticker.
    // Before that interaction a Loop request is kept (the last one wins) and started then; a Play
    // request is dropped, since a one-off sound heard later would be out of context.
    function AudioGate(env) {
        this.env = env;
        this.context = null;
        this.unlocked = false;
        this.pending = null;
        this.buffers = Object.create(null);
        this.playing = [];
        this.onUnlock = this.unlock.bind(this);
        var doc = env.document;
        if (doc) {
            ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
                doc.addEventListener(type, this.onUnlock, true);
            }, this);
        }
    }

    AudioGate.prototype.unlock = function () {
        if (this.unlocked) return;
        this.unlocked = true;
        var doc = this.env.document;
        if (doc) {
            ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
                doc.removeEventListener(type, this.onUnlock, true);
            }, this);
        }
        var Ctx = this.env.AudioContext;
        if (Ctx) {
            try {
                this.context = new Ctx();
                if (this.context.state === 'suspended' && this.context.resume)
                    this.context.resume().catch(function () {});
            } catch (e) {
                this.context = null;
                this.env.warn('sound is not available in this browser: ' + e.message);
            }
        }
        var p = this.pending;
        this.pending = null;
        if (p) this.request(p.owner, p.url, 1);
    };

    // mode 0 play, 1 loop, 2 stop; owner is the ticker, so one ticker's Stop leaves others alone.
    AudioGate.prototype.request = function (owner, url, mode) {
        if (mode === 2) {
            if (this.pending && this.pending.url === url && this.pending.owner === owner)
                this.pending = null;
            this.stop(owner, url);
            return;
        }
        if (!this.unlocked) {
            if (mode === 1) this.pending = { owner: owner, url: url };
            return;
        }
        if (!this.context) return;
        var self = this;
        this.load(url).then(function (buffer) {
            if (!buffer) return;
            var source = self.context.createBufferSource();
            source.buffer = buffer;
            source.loop = mode === 1;
            source.connect(self.context.destination);
            var entry = { owner: owner, url: url, source: source };
            self.playing.push(entry);
            source.onended = function () {
                var i = self.playing.indexOf(entry);
                if (i >= 0) self.playing.splice(i, 1);
            };
            source.start();
        });
    };

    AudioGate.prototype.stop = function (owner, url) {
        this.playing = this.playing.filter(function (entry) {
            if (entry.owner !== owner || (url && entry.url !== url)) return true;
            try { entry.source.stop(); } catch (e) { /* already ended */ }
            return false;
        });
        if (!url && this.pending && this.pending.owner === owner) this.pending = null;
    };

    // Fetches and decodes once per address; a failure is warned about and retried next time.
    var AUDIO_CACHE = 32;

    AudioGate.prototype.load = function (url) {
        var cached = this.buffers[url];
        if (cached) return cached;
        // Addresses made from variables could each be new: keep only the latest few decoded.
        var names = Object.keys(this.buffers);
        if (names.length >= AUDIO_CACHE) delete this.buffers[names[0]];
        var self = this;
        var env = this.env;
        var promise = env.fetch(url).then(function (response) {
            if (!response.ok) throw new Error('the server answered ' + response.status);
            var size = Number(response.headers.get('Content-Length'));
            if (size > AU_MAX_BYTES) throw new Error('the file is larger than 16 MB');
            return response.arrayBuffer();
        }).then(function (data) {
            if (data.byteLength > AU_MAX_BYTES) throw new Error('the file is larger than 16 MB');
            var bytes = new Uint8Array(data);
            if (isAu(bytes)) {
                var au = decodeAu(bytes);
                var buffer = self.context.createBuffer(1, Math.max(1, au.samples.length), au.rate);
                buffer.getChannelData(0).set(au.samples);
                return buffer;
            }
            return self.context.decodeAudioData(data);
        }).catch(function (e) {
            delete self.buffers[url];
            env.warn('cannot play the sound ' + url + ': ' + (e && e.message || e));
            return null;
        });
        this.buffers[url] = promise;
        return promise;
    };

    var api = {
        version: '1.0',
        KEYWORDS: KEYWORDS,
        PROJECT_DEFAULTS: PROJECT_DEFAULTS,
        MODE: MODE,
        joinNumbered: joinNumbered,
        readParams: readParams,
        parseInputFile: parseInputFile,
        parse: parse,
        readModel: readModel,
        unescapeText: unescapeText,
        repairUtf8: repairUtf8,
        eligible: eligible,
        chooseHeadlines: chooseHeadlines,
        msToMidnight: msToMidnight,
        formatDate: formatDate,
        expandText: expandText,
        arrange: arrange,
        createStyle: createStyle,
        calmParams: calmParams,
        players: []
    };

    api.Interpreter = Interpreter;
    api.readInputFile = readInputFile;
    api.decodeText = decodeText;
    api.decodeAu = decodeAu;
    api.mulawToLinear = mulawToLinear;
    api.AudioGate = AudioGate;

    if (typeof module === 'object' && module.exports)
        module.exports = api;
    if (!hasDom)
        return;

    /* -------------------------------------------------------------- renderer ---------- */

    // Time source and frame scheduler; a page (or a test) may set window.TickoraClock first.
    var clock = root.TickoraClock || {
        now: function () { return root.performance ? root.performance.now() : Date.now(); },
        date: function () { return new Date(); },
        frame: function (cb) { return root.requestAnimationFrame(cb); },
        cancel: function (id) { root.cancelAnimationFrame(id); },
        timeout: function (cb, ms) { return root.setTimeout(cb, ms); },
        clearTimeout: function (id) { root.clearTimeout(id); }
    };
    api.clock = clock;

    function css(colour) {
        colour = colour >>> 0;
        var r = colour & 255, g = colour >> 8 & 255, b = colour >> 16 & 255;
        return '#' + pad(r.toString(16)) + pad(g.toString(16)) + pad(b.toString(16));
    }

    function mix(a, b, t) {
        var out = 0;
        for (var s = 0; s < 24; s += 8) {
            var x = a >> s & 255, y = b >> s & 255;
            out |= Math.round(x + (y - x) * t) << s;
        }
        return out;
    }

    var STYLE_SHEET = [
        '.tickora{position:relative;display:inline-block;vertical-align:middle;overflow:hidden;' +
            'box-sizing:border-box;text-align:left;contain:content}',
        '.tickora *{box-sizing:border-box}',
        '.tickora-ring{position:absolute;border-style:solid;border-width:1px;pointer-events:none}',
        '.tickora-view{position:absolute;overflow:hidden}',
        '.tickora-line{position:absolute;left:0;top:0;width:100%;margin:0;white-space:pre-wrap;' +
            'overflow-wrap:break-word;line-height:1.2}',
        '.tickora-line[hidden]{display:block;visibility:hidden}',
        'a.tickora-line{text-decoration:none;cursor:pointer}',
        'a.tickora-line:focus-visible{outline:2px solid currentColor;outline-offset:-2px}',
        '.tickora-hl a.tickora-line:hover,.tickora-hl a.tickora-line:focus-visible' +
            '{color:var(--tickora-hl)!important}',
        '.tickora-rule{height:2px;margin:4px 0}',
        '.tickora-line img{display:block;max-width:100%}',
        '.tickora-c{opacity:0}',
        '.tickora-fg{position:absolute;inset:0;pointer-events:none}',
        '.tickora-btn{position:absolute;padding:0;margin:0;border:0;background:transparent;' +
            'cursor:pointer;z-index:2}',
        '.tickora-btn svg{display:block;width:100%;height:100%}',
        '.tickora-btn:focus-visible,.tickora-pause:focus-visible{outline:2px solid #fff;' +
            'box-shadow:0 0 0 3px #000}',
        '.tickora-pause{position:absolute;z-index:3;font:12px/1 sans-serif;' +
            'padding:3px 6px;border:1px solid #fff;border-radius:3px;background:rgba(0,0,0,.7);' +
            'color:#fff;cursor:pointer;opacity:0}',
        '.tickora:hover .tickora-pause,.tickora:focus-within .tickora-pause{opacity:1}',
        '.tickora-sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)}',
        '.tickora-status{position:absolute;left:0;right:0;bottom:0;z-index:3;' +
            'padding:2px 6px;font:12px/1.3 sans-serif;background:rgba(0,0,0,.75);color:#fff;' +
            'pointer-events:none}',
        '.tickora-status[hidden]{display:none}'
    ].join('\n');

    function injectStyle() {
        if (document.getElementById('tickora-style'))
            return;
        var el = document.createElement('style');
        el.id = 'tickora-style';
        el.textContent = STYLE_SHEET;
        (document.head || document.documentElement).appendChild(el);
    }

    function pageRepair() {
        return /^utf-?8$/i.test(document.characterSet || '') ? null : repairUtf8;
    }

    function isTickoraApplet(el) {
        var code = (el.getAttribute('code') || '').trim().toLowerCase();
        return code === 'tickora' || code === 'tickora.class';
    }

    function appletParams(applet) {
        var params = {};
        var list = applet.getElementsByTagName('param');
        for (var i = 0; i < list.length; ++i) {
            var name = list[i].getAttribute('name');
            if (name !== null && !(name in params))
                params[name] = list[i].getAttribute('value') || '';
        }
        return params;
    }

    // Addresses a headline may open: http, https, mailto and relative ones.
    function safeUrl(url) {
        var u = String(url || '').trim();
        if (!u)
            return null;
        var scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(u.replace(/[\u0000-\u0020]/g, ''));
        if (scheme && !/^(https?|mailto)$/i.test(scheme[1]))
            return null;
        return u;
    }

    function fontFamily(name) {
        var generic = /courier|mono/i.test(name) ? 'monospace'
            : /times|serif|roman/i.test(name) && !/sans/i.test(name) ? 'serif' : 'sans-serif';
        return '"' + String(name).replace(/["\\]/g, '') + '",' + generic;
    }

    function svgArrow(up, colour) {
        var ns = 'http://www.w3.org/2000/svg';
        var svg = document.createElementNS(ns, 'svg');
        svg.setAttribute('viewBox', '0 0 10 10');
        svg.setAttribute('aria-hidden', 'true');
        var path = document.createElementNS(ns, 'path');
        path.setAttribute('d', up ? 'M5 1 L9.5 9 L0.5 9 Z' : 'M0.5 1 L9.5 1 L5 9 Z');
        path.setAttribute('fill', colour);
        svg.appendChild(path);
        return svg;
    }

    function imagePlacement(el, src, style, ax, ay, ox, oy) {
        el.style.backgroundImage = 'url("' + encodeURI(src).replace(/"/g, '%22') + '")';
        if (style === 1) {
            el.style.backgroundRepeat = 'repeat';
            el.style.backgroundPosition = ox + 'px ' + oy + 'px';
        } else if (style === 2) {
            el.style.backgroundRepeat = 'no-repeat';
            el.style.backgroundSize = '100% 100%';
        } else {
            el.style.backgroundRepeat = 'no-repeat';
            var x = ['0%', '50%', '100%'][ax] || '50%', y = ['0%', '50%', '100%'][ay] || '50%';
            el.style.backgroundPosition = 'calc(' + x + ' + ' + ox + 'px) calc(' + y + ' + ' +
                oy + 'px)';
        }
    }

    function Player(applet, options) {
        options = options || {};
        this.applet = applet;
        this.clock = options.clock || clock;
        var width = parseInt(applet.getAttribute('width'), 10) || 250;
        var height = parseInt(applet.getAttribute('height'), 10) || 150;
        this.model = readModel(appletParams(applet), { width: width, height: height },
            pageRepair());
        if (this.model.skipped.length && root.console)
            root.console.warn('Tickora: ' + skippedText(this.model.skipped));
        this.name = this.model.name;
        this.p = this.model.project;
        this.userPaused = false;
        this.hover = false;
        this.focus = false;
        this.visible = true;
        this.onScreen = true;
        this.raf = null;
        this.last = null;
        this.behaviour = new Behaviour(this);
        this.build();
        this.behaviour.begin();
        this.refill();
        this.watch();
        this.schedule();
    }

    Player.prototype = {
        build: function () {
            var p = this.p, m = this.model, self = this;
            var box = document.createElement('div');
            box.className = 'tickora';
            box.setAttribute('role', 'region');
            box.setAttribute('aria-label', m.name || 'Headlines');
            box.setAttribute('aria-roledescription', 'ticker');
            box.style.width = m.width + 'px';
            box.style.height = m.height + 'px';
            box.style.backgroundColor = css(p.bgColor);
            if (p.highlight) {
                box.classList.add('tickora-hl');
                box.style.setProperty('--tickora-hl', css(p.highlightColor));
            }
            var inset = 0;
            // The frame, then the border inside it, one ring per pixel.
            var frame = Math.max(0, Math.min(p.frameSize | 0, 50));
            for (var f = 0; f < frame; ++f)
                this.ring(box, inset++, css(p.frameColor), css(p.frameColor), css(p.frameColor),
                    css(p.frameColor));
            var style = p.borderStyle, size = Math.max(0, Math.min(p.borderSize | 0, 50));
            if (style === 0)
                size = 0;
            var top = p.borderTopColor, mid = p.borderMidColor, bot = p.borderBotColor;
            for (var r = 0; r < size; ++r) {
                var t = size > 1 ? r / (size - 1) : 0;   // 0 outermost .. 1 innermost
                var lt, rb;
                if (style === 1) {
                    lt = rb = mid;
                } else if (style === 2 || style === 3) {
                    // Bevel is lit from the top left, point is pressed in.
                    var light = p.borderSmooth ? mix(top, mid, t) : top;
                    var dark = p.borderSmooth ? mix(bot, mid, t) : bot;
                    lt = style === 2 ? light : dark;
                    rb = style === 2 ? dark : light;
                } else {
                    // Raised: out on the outer half, in on the inner half, a ridge.
                    var outer = r < size / 2, u = p.borderSmooth ? (outer ? t * 2 : (1 - t) * 2) : 0;
                    lt = outer ? mix(top, mid, Math.min(u, 1)) : mix(bot, mid, Math.min(u, 1));
                    rb = outer ? mix(bot, mid, Math.min(u, 1)) : mix(top, mid, Math.min(u, 1));
                }
                this.ring(box, inset++, css(lt), css(rb), css(rb), css(lt));
            }
            this.inset = inset;
            var view = document.createElement('div');
            view.className = 'tickora-view';
            view.style.left = view.style.top = inset + 'px';
            view.style.right = view.style.bottom = inset + 'px';
            var bgImage = m.images[p.bgImage];
            if (bgImage)
                imagePlacement(view, bgImage, p.bgStyle, p.bgAlignX, p.bgAlignY, p.bgOffsetX,
                    p.bgOffsetY);
            box.appendChild(view);
            var content = document.createElement('div');
            content.className = 'tickora-view';
            content.setAttribute('role', 'list');
            var hm = Math.max(0, p.hMargin), vm = Math.max(0, p.vMargin);
            content.style.left = content.style.right = (inset + hm) + 'px';
            content.style.top = content.style.bottom = (inset + vm) + 'px';
            box.appendChild(content);
            this.content = content;
            this.viewHeight = Math.max(1, m.height - 2 * (inset + vm));
            var fgImage = m.images[p.fgImage];
            if (fgImage) {
                var fg = document.createElement('div');
                fg.className = 'tickora-fg';
                imagePlacement(fg, fgImage, p.fgStyle, p.fgAlignX, p.fgAlignY, p.fgOffsetX,
                    p.fgOffsetY);
                box.appendChild(fg);
            }
            if (p.scrollButtons) {
                var s = Math.max(3, Math.min(p.scrollSize, 100));
                [['up', p.scrollUpX, p.scrollUpY, 'Previous headline', -1],
                    ['down', p.scrollDownX, p.scrollDownY, 'Next headline', 1]].forEach(function (b) {
                    var btn = document.createElement('button');
                    btn.type = 'button';
                    btn.className = 'tickora-btn tickora-' + b[0];
                    btn.setAttribute('aria-label', b[3]);
                    btn.style.left = b[1] + 'px';
                    btn.style.top = b[2] + 'px';
                    btn.style.width = btn.style.height = s + 'px';
                    btn.appendChild(svgArrow(b[0] === 'up', css(p.scrollColor)));
                    btn.addEventListener('click', function () { self.step(b[4]); });
                    box.appendChild(btn);
                });
            }
            var pause = document.createElement('button');
            pause.type = 'button';
            pause.className = 'tickora-pause';
            pause.textContent = 'Pause';
            pause.setAttribute('aria-pressed', 'false');
            pause.addEventListener('click', function () {
                if (self.userPaused)
                    self.play();
                else
                    self.pause();
            });
            box.appendChild(pause);
            // Inside the border, on the side away from the scroll buttons.
            var buttonsRight = p.scrollButtons &&
                Math.min(p.scrollUpX, p.scrollDownX) + p.scrollSize / 2 > m.width / 2;
            pause.style.top = (inset + 2) + 'px';
            pause.style[buttonsRight ? 'left' : 'right'] = (inset + 2) + 'px';
            this.pauseButton = pause;
            this.box = box;
            // The applet element stays (a page's own script may look for it); its message
            // for browsers without Java is hidden, the ticker takes its place.
            this.applet.style.display = 'none';
            this.applet.setAttribute('data-tickora', 'running');
            this.applet.parentNode.insertBefore(box, this.applet);
        },
        ring: function (box, inset, t, r, b, l) {
            var el = document.createElement('div');
            el.className = 'tickora-ring';
            el.style.left = el.style.top = el.style.right = el.style.bottom = inset + 'px';
            el.style.borderColor = t + ' ' + r + ' ' + b + ' ' + l;
            box.appendChild(el);
        },
        // The element of one headline: real text (or an image, or a rule) in reading order.
        element: function (h) {
            var url = h.url ? safeUrl(h.url) : null, el;
            if (url) {
                el = document.createElement('a');
                el.href = url;
                var target = h.target || '_self';
                if (target !== '_self')
                    el.target = target;
                if (target === '_blank')
                    el.rel = 'noopener noreferrer';
            } else {
                el = document.createElement('div');
            }
            el.className = 'tickora-line';
            el.setAttribute('role', 'listitem');
            if (h.status)
                el.title = h.status;
            el.style.color = css(h.color);
            el.style.textAlign = ['left', 'center', 'right', 'justify'][h.align] || 'left';
            el.style.fontFamily = fontFamily(h.font);
            el.style.fontSize = Math.max(1, Math.min(h.fontSize, 500)) + 'px';
            el.style.fontWeight = h.fontStyle & 1 ? 'bold' : 'normal';
            el.style.fontStyle = h.fontStyle & 2 ? 'italic' : 'normal';
            if (h.type === 1) {
                var img = document.createElement('img');
                var name = this.model.images[h.image] || '';
                img.src = name;
                img.alt = h.status || name.replace(/^.*[\\/]/, '');
                if (h.align === 1 || h.align === 3)
                    img.style.margin = '0 auto';
                else if (h.align === 2)
                    img.style.marginLeft = 'auto';
                el.appendChild(img);
            } else if (h.type === 2) {
                var rule = document.createElement('div');
                rule.className = 'tickora-rule';
                rule.style.background = css(h.color);
                rule.setAttribute('role', 'separator');
                el.appendChild(rule);
            } else {
                el.textContent = this.text(h);
            }
            return el;
        },
        text: function (h) {
            return hasDynamicText(h.text) ? expandText(h.text, this.clock.date(), this.model.names)
                : h.text;
        },
        // Chooses this cycle's headlines, builds their elements and measures them.
        refill: function (continuing) {
            var p = this.p;
            var count = p.random > 0 ? p.random : 0;
            this.shown = chooseHeadlines(this.model.headlines, this.clock.date(), count);
            var content = this.content;
            // Between two cycles of a scroll style the lines still in view go on up as they
            // were, and the new cycle follows them in from the bottom.
            var ghosts = [];
            if (continuing && this.style && this.style.travelled !== undefined && this.lines) {
                this.lines.forEach(function (l) {
                    if (l.shown && l.el && l.y !== null) {
                        l.el.removeAttribute('data-line');
                        ghosts.push({ el: l.el, y: l.y, h: l.height });
                    }
                });
            }
            (this.ghosts || []).forEach(function (g) { ghosts.push(g); });
            var keep = ghosts.map(function (g) { return g.el; });
            for (var c = content.firstChild; c;) {
                var nextChild = c.nextSibling;
                if (keep.indexOf(c) < 0)
                    content.removeChild(c);
                c = nextChild;
            }
            this.ghosts = ghosts;
            this.fromBottom = ghosts.length > 0;
            this.style = null;
            // A line's element is made when it is first measured: a page of a thousand
            // headlines lays out its first screens at once and the rest when the browser is
            // idle, in reading order.
            this.lines = this.shown.map(function (h, index) {
                return { h: h, el: null, index: index, text: '', typed: -1, shown: false,
                    y: null, o: null, height: 0, measured: false };
            });
            this.measured = 0;
            this.measure();
        },
        materialize: function (l) {
            var el = this.element(l.h), self = this;
            el.style.transform = 'translateY(-10000px)';
            el.setAttribute('data-line', l.index);
            el.setAttribute('hidden', '');
            el.setAttribute('aria-hidden', 'true');
            l.text = l.h.type === 0 ? el.textContent : '';
            var img = el.querySelector('img');
            if (img && !img.complete)
                img.addEventListener('load', function () { self.measure(); });
            this.content.appendChild(el);
            l.el = el;
        },
        // Lays out and measures the lines up to `end` that are not measured yet.
        measureUpTo: function (end) {
            end = Math.min(end, this.lines.length);
            var k, fresh = this.lines.slice(this.measured, end);
            for (k = 0; k < fresh.length; ++k)
                this.materialize(fresh[k]);
            for (k = 0; k < fresh.length; ++k) {
                fresh[k].height = fresh[k].el.offsetHeight;
                fresh[k].measured = true;
                if (this.sizes)
                    this.sizes.observe(fresh[k].el);
            }
            this.measured = Math.max(this.measured, end);
        },
        // The arrangement of the lines: measured heights, and for the rest the measured average.
        layoutNow: function () {
            var sum = 0, n = 0;
            this.lines.forEach(function (l) {
                if (l.measured) {
                    sum += l.height;
                    ++n;
                }
            });
            var guess = n ? sum / n : 16;
            var heights = this.lines.map(function (l) { return l.measured ? l.height : guess; });
            var starts = this.lines.map(function (l) { return l.h.block; });
            return arrange(heights, starts, this.p);
        },
        // Measures the lines (again: fonts and images ready, sizes changed) and restarts the
        // display style on the new sizes: the first screens now, the rest when idle.
        measure: function () {
            var lines = this.lines, k, used = 0, first = 0;
            for (k = 0; k < this.measured; ++k)
                lines[k].height = lines[k].el.offsetHeight;
            while (first < lines.length && (used < 3 * this.viewHeight || first < 20)) {
                if (first >= this.measured)
                    this.measureUpTo(Math.min(lines.length, first + 10));
                used += lines[first].height;
                ++first;
            }
            var lengths = this.lines.map(function (l) {
                return l.h.type === 0 ? Array.from(l.el ? l.text : l.h.text).length : 1;
            });
            this.lengths = lengths;
            var mode = this.calm ? MODE.FADE_SINGLE : this.p.mode;
            var params = this.calm ? calmParams(this.p) : this.p;
            var keep = this.style ? this.style.current() : -1;
            this.style = createStyle(mode, this.layoutNow(), this.viewHeight, params, lengths,
                this.fromBottom && !this.calm);
            this.fromBottom = false;
            this.ghostBase = this.style.travelled || 0;
            if (keep > 0)
                this.seek(keep);
            this.draw(true);
            this.measureLater();
        },
        measureLater: function () {
            if (this.measured >= this.lines.length || this.idlePending)
                return;
            var self = this;
            var next = function () {
                self.idlePending = false;
                self.measureUpTo(self.measured + 25);
                self.style.relayout(self.layoutNow(), self.lengths);
                self.measureLater();
            };
            this.idlePending = true;
            if (root.requestIdleCallback)
                root.requestIdleCallback(next, { timeout: 1000 });
            else
                root.setTimeout(next, 50);
        },
        seek: function (line) {
            for (var k = 0; k < this.lines.length && this.style.current() !== line; ++k)
                this.style.step(1);
        },
        draw: function (force) {
            var placed = this.style.frame(this.lengths), seen = {};
            var last = -1;
            placed.forEach(function (pl) { last = Math.max(last, pl.line); });
            if (last >= this.measured) {
                // Stepped ahead of the measuring: measure what shows now.
                this.measureUpTo(last + 1);
                this.style.relayout(this.layoutNow(), this.lengths);
                placed = this.style.frame(this.lengths);
            }
            for (var k = 0; k < placed.length; ++k) {
                var pl = placed[k], l = this.lines[pl.line];
                seen[pl.line] = true;
                if (!l.shown || force) {
                    if (l.stale)
                        this.retext(l);
                    l.el.removeAttribute('hidden');
                    l.el.removeAttribute('aria-hidden');
                    l.shown = true;
                }
                var y = Math.round(pl.y);
                if (l.y !== y) {
                    l.el.style.transform = 'translateY(' + y + 'px)';
                    l.y = y;
                }
                if (l.o !== pl.opacity) {
                    l.el.style.opacity = pl.opacity >= 1 ? '' : String(pl.opacity);
                    l.o = pl.opacity;
                }
                this.type(l, pl.chars);
            }
            for (var i = 0; i < this.measured; ++i) {
                var off = this.lines[i];
                if (!seen[i] && (off.shown || (force && off.el))) {
                    // Out of view: kept in reading order but not announced or reachable.
                    off.el.setAttribute('hidden', '');
                    off.el.setAttribute('aria-hidden', 'true');
                    off.el.style.transform = 'translateY(-10000px)';
                    off.y = null;
                    off.shown = false;
                    this.type(off, -1);
                }
            }
        },
        // Typing: the line's characters as spans, shown up to `chars` (-1: the whole text).
        type: function (l, chars) {
            if (this.behaviour)
                this.behaviour.typed(l, chars);
            if (l.h.type !== 0 || l.typed === chars)
                return;
            var el = l.el;
            if (chars < 0 || chars >= this.lengths[l.index]) {
                if (l.typed !== -1) {
                    el.textContent = l.text;
                    el.removeAttribute('aria-label');
                }
                l.typed = -1;
                return;
            }
            if (l.typed === -1) {
                // The screen reader reads the whole headline, not the letters.
                el.setAttribute('aria-label', l.text);
                el.textContent = '';
                Array.from(l.text).forEach(function (c) {
                    var span = document.createElement('span');
                    span.className = 'tickora-c';
                    span.setAttribute('aria-hidden', 'true');
                    span.textContent = c;
                    el.appendChild(span);
                });
                l.typed = 0;
            }
            var spans = el.childNodes;
            for (var k = l.typed; k < chars && k < spans.length; ++k)
                spans[k].className = '';
            for (k = chars; k < l.typed && k < spans.length; ++k)
                spans[k].className = 'tickora-c';
            l.typed = chars;
        },
        paused: function () {
            return this.userPaused || this.hover || this.focus || this.calmHold;
        },
        running: function () {
            return !this.paused() && this.visible && this.onScreen && !!this.lines.length &&
                !!this.behaviour && this.behaviour.ready;
        },
        schedule: function () {
            var self = this;
            if (this.behaviour)
                this.behaviour.moving(this.running());
            if (this.running()) {
                if (this.raf === null)
                    this.raf = this.clock.frame(function (t) { self.tick(t); });
            } else if (this.raf !== null) {
                this.clock.cancel(this.raf);
                this.raf = null;
                this.last = null;
            }
        },
        tick: function () {
            this.raf = null;
            var now = this.clock.now();
            if (this.last !== null) {
                var dt = Math.min(Math.max(now - this.last, 0), 60000);
                if (this.holdUntil)   // a Pause action holds the motion
                    dt = Math.max(0, Math.min(dt, now - this.holdUntil));
                var cycle = this.style.wrapped();
                this.style.advance(dt);
                // A new cycle takes a fresh random choice and what a refresh asked for.
                if (this.style.wrapped() !== cycle && (this.stale || this.p.random > 0)) {
                    this.stale = false;
                    this.refill(true);
                }
                this.moveGhosts();
                this.draw(false);
            }
            this.last = now;
            this.schedule();
        },
        moveGhosts: function () {
            if (!this.ghosts || !this.ghosts.length)
                return;
            var moved = (this.style.travelled || 0) - this.ghostBase;
            this.ghosts = this.ghosts.filter(function (g) {
                var y = Math.round(g.y - moved);
                if (y + g.h <= 0 || moved < 0) {
                    if (g.el.parentNode)
                        g.el.parentNode.removeChild(g.el);
                    return false;
                }
                g.el.style.transform = 'translateY(' + y + 'px)';
                return true;
            });
        },
        retext: function (l) {
            l.stale = false;
            var text = this.text(l.h);
            if (text === l.text)
                return false;
            l.text = text;
            l.typed = -1;
            l.el.textContent = text;
            l.el.removeAttribute('aria-label');
            return true;
        },
        // Dynamic text: lines in view now, the others when they come into view.
        refreshDynamic: function () {
            var changed = [];
            this.lines.forEach(function (l) {
                if (l.h.type !== 0 || !hasDynamicText(l.h.text) || !l.el)
                    return;
                if (!l.shown)
                    l.stale = true;
                else if (this.retext(l))
                    changed.push(l);
            }, this);
            if (changed.some(function (l) { return l.el.offsetHeight !== l.height; }))
                this.measure();
            else if (changed.length)
                this.draw(true);
        },
        watch: function () {
            var self = this, box = this.box, clk = this.clock;
            box.addEventListener('mouseenter', function () { self.hover = true; self.schedule(); });
            box.addEventListener('mouseleave', function () { self.hover = false; self.schedule(); });
            box.addEventListener('focusin', function () { self.focus = true; self.schedule(); });
            box.addEventListener('focusout', function (e) {
                if (!box.contains(e.relatedTarget)) {
                    self.focus = false;
                    self.schedule();
                }
            });
            box.addEventListener('keydown', function (e) {
                if (e.key === 'ArrowDown' || e.key === 'ArrowRight') {
                    self.step(1);
                    e.preventDefault();
                } else if (e.key === 'ArrowUp' || e.key === 'ArrowLeft') {
                    self.step(-1);
                    e.preventDefault();
                }
            });
            document.addEventListener('visibilitychange', function () {
                self.visible = document.visibilityState !== 'hidden';
                self.schedule();
            });
            if (root.IntersectionObserver) {
                new root.IntersectionObserver(function (entries) {
                    self.onScreen = entries[entries.length - 1].isIntersecting;
                    self.schedule();
                }).observe(box);
            }
            if (root.ResizeObserver) {
                var sizes = new root.ResizeObserver(function (entries) {
                    if (entries.some(function (e) {
                        var l = self.lines[+e.target.getAttribute('data-line')];
                        return l && l.el === e.target && l.measured &&
                            e.target.offsetHeight !== l.height;
                    }))
                        self.measure();
                });
                this.lines.forEach(function (l) {
                    if (l.measured)
                        sizes.observe(l.el);
                });
                this.sizes = sizes;
            }
            if (document.fonts && document.fonts.ready)
                document.fonts.ready.then(function () { self.measure(); });
            if (root.matchMedia) {
                var mq = root.matchMedia('(prefers-reduced-motion: reduce)');
                var apply = function () {
                    self.calm = mq.matches;
                    self.measure();
                };
                if (mq.addEventListener)
                    mq.addEventListener('change', apply);
                if (mq.matches)
                    apply();
            }
            // Dynamic text each second; the schedule at midnight and at the refresh rate.
            var dynamic = this.model.headlines.some(function (h) { return hasDynamicText(h.text); });
            var second = function () {
                if (self.running() || self.paused())
                    self.refreshDynamic();
                clk.timeout(second, 1000 - clk.date().getMilliseconds());
            };
            if (dynamic)
                clk.timeout(second, 1000);
            var midnight = function () {
                // The day's headlines take over at once; what is in view moves on up.
                self.refill(true);
                clk.timeout(midnight, msToMidnight(clk.date()) + 50);
            };
            clk.timeout(midnight, msToMidnight(clk.date()) + 50);
            if (this.p.refresh > 0) {
                var refresh = function () {
                    self.stale = true;
                    clk.timeout(refresh, Math.max(self.p.refresh, 1000));
                };
                clk.timeout(refresh, Math.max(this.p.refresh, 1000));
            }
        },
        step: function (dir) {
            this.style.step(dir);
            this.draw(false);
        },
        pause: function () {
            this.userPaused = true;
            this.pauseButton.textContent = 'Play';
            this.pauseButton.setAttribute('aria-pressed', 'true');
            this.schedule();
        },
        play: function () {
            this.userPaused = false;
            this.pauseButton.textContent = 'Pause';
            this.pauseButton.setAttribute('aria-pressed', 'false');
            this.schedule();
        },
        next: function () { this.step(1); },
        previous: function () { this.step(-1); },
        // What the ticker shows now, for pages and tests: the headlines in view.
        visibleHeadlines: function () {
            return this.style.frame(this.lengths).map(function (pl) {
                return { index: this.model.headlines.indexOf(this.lines[pl.line].h),
                    text: this.lines[pl.line].text, y: pl.y, opacity: pl.opacity,
                    chars: pl.chars };
            }, this);
        }
    };

    /* ------------------------------------------------------------- behaviour ---------- */

    // Joins a ticker to its interpreter: the page's pointer, keys and the ticker's life cycle
    // fire events; the actions reach the page through here.

    var STATUS_MS = 4000;
    var READ_TIMEOUT_MS = 30000;
    var LIFECYCLE_EVENTS = ['OnInitialize', 'OnStart', 'OnStop', 'OnMouseDown', 'OnMouseMove',
        'OnMouseUp', 'OnMouseEnter', 'OnMouseExit', 'OnMouseDrag', 'OnMouseDblClick', 'OnKeyDown',
        'OnType', 'OnClicked', 'OnOver'];

    function pageEnv() {
        if (!api.env) {
            api.env = {
                document: document,
                AudioContext: root.AudioContext || root.webkitAudioContext,
                fetch: function (url, init) { return root.fetch(url, init); },
                warn: function (message) {
                    if (root.console) root.console.warn('Tickora: ' + message);
                }
            };
        }
        return api.env;
    }

    function pageAudio() {
        if (!api.audio) api.audio = new AudioGate(pageEnv());
        return api.audio;
    }

    function resolveUrl(address) {
        try {
            return new URL(address, document.baseURI).href;
        } catch (e) {
            return address;
        }
    }

    function Behaviour(player) {
        this.player = player;
        this.interp = new Interpreter(this, player.clock);
        // The pointer's place reads 0, 0 until it first comes over the ticker.
        this.interp.set('mouseX', 0);
        this.interp.set('mouseY', 0);
        this.ready = false;
        this.started = false;
        this.reading = false;
        this.readAgain = null;
        this.firstRead = null;
        this.statusTimer = null;
        this.statusBox = null;
        this.overLine = null;
    }

    Behaviour.prototype.warn = function (message) {
        pageEnv().warn('"' + (this.player.name || 'ticker') + '": ' + message);
    };

    // Registers the page's events, runs its statements (the read-from-file page's Read and timer
    // among them) and, once a first read has come in or failed, initializes and starts.
    Behaviour.prototype.begin = function () {
        var self = this;
        this.listen();
        this.baseEvents = this.player.model.events;
        this.pageDynamic = this.player.model.headlines.some(function (h) {
            return hasDynamicText(h.text);
        });
        this.pageRefresh = this.player.p.refresh > 0;
        this.learn(this.player.model, false);
        this.player.model.statements.forEach(function (st) {
            if (st.kind === 'action' || (st.kind === 'set' && !isSetting(st.name)))
                self.interp.run([st]);
        });
        if (this.reading) {
            this.firstRead = function () { self.initialize(); };
        } else {
            this.initialize();
        }
    };

    Behaviour.prototype.initialize = function () {
        this.firstRead = null;
        this.interp.fire('OnInitialize');
        this.ready = true;
        if (this.player.lines)   // else the player is still being made and schedules itself
            this.player.schedule();
    };

    function isSetting(name) {
        return PROJECT_NAMES[name.toLowerCase()] !== undefined ||
            /^(Day[0-6]|Month\d\d?|AM|PM)$/i.test(name);
    }

    // Takes a model's event blocks; names the player never fires get one warning.
    Behaviour.prototype.learn = function (model, fromFile) {
        var self = this;
        model.events.forEach(function (ev) {
            self.interp.setEvent(ev.name, ev.actions);
            var known = LIFECYCLE_EVENTS.some(function (n) {
                return n.toLowerCase() === ev.name.toLowerCase();
            }) || /^OnTimer\d+$/i.test(ev.name);
            if (!known)
                self.interp.warnOnce('event:' + ev.name, 'the event "' + ev.name + '" is not ' +
                    'one the ticker fires; it runs only when the page calls fire()');
        });
        // The file's own statements run as the page's do, but a Read there would read for ever.
        model.statements.forEach(function (st) {
            if (!fromFile)
                return;
            if (st.kind === 'action' && st.verb === 'Read')
                self.interp.warnOnce('fileread', 'a Read in the input file itself is skipped');
            else if (st.kind === 'action' || (st.kind === 'set' && !isSetting(st.name)))
                self.interp.run([st]);
        });
    };

    // Called by the player whenever it may have started or stopped moving.
    Behaviour.prototype.moving = function (running) {
        if (!this.ready || running === this.started) return;
        this.started = running;
        this.interp.fire(running ? 'OnStart' : 'OnStop');
    };

    Behaviour.prototype.listen = function () {
        var self = this, box = this.player.box, interp = this.interp;
        // The box's place is measured at most once a frame (and again after a scroll or resize):
        // measuring after each action that changed the page would lay it out on every move.
        var rect = null;
        var place = function () {
            if (!rect) {
                rect = box.getBoundingClientRect();
                root.requestAnimationFrame(function () { rect = null; });
            }
            return rect;
        };
        var moved = function () { rect = null; };
        root.addEventListener('scroll', moved, { capture: true, passive: true });
        root.addEventListener('resize', moved, { passive: true });
        var mouse = function (name) {
            return function (e) {
                if (!interp.hasEvent(name)) return;
                var rect = place();
                interp.set('mouseX', Math.round(e.clientX - rect.left));
                interp.set('mouseY', Math.round(e.clientY - rect.top));
                interp.fire(name);
            };
        };
        var enter = mouse('OnMouseEnter'), down = mouse('OnMouseDown'), up = mouse('OnMouseUp'),
            move = mouse('OnMouseMove'), drag = mouse('OnMouseDrag');
        box.addEventListener('pointerdown', down);
        box.addEventListener('pointerup', up);
        box.addEventListener('pointermove', function (e) { (e.buttons ? drag : move)(e); });
        box.addEventListener('pointerenter', function (e) { rect = null; enter(e); });
        box.addEventListener('pointerleave', mouse('OnMouseExit'));
        box.addEventListener('dblclick', mouse('OnMouseDblClick'));
        box.addEventListener('keydown', function (e) {
            if (!interp.hasEvent('OnKeyDown')) return;
            interp.set('key', e.key);
            interp.set('keyCode', e.keyCode);
            interp.fire('OnKeyDown');
        });
        // A headline's own blocks: OnClicked on a click or Enter (a click with a modifier key
        // is left to the browser, which opens the link as the visitor asked), OnOver on entry.
        box.addEventListener('click', function (e) {
            var h = self.headlineAt(e.target);
            var block = h && headlineEvent(h, 'OnClicked');
            if (!block || e.button !== 0 || e.ctrlKey || e.shiftKey || e.metaKey || e.altKey)
                return;
            e.preventDefault();
            interp.run(block);
        });
        box.addEventListener('pointerover', function (e) {
            var h = self.headlineAt(e.target);
            if (h === self.overLine) return;
            self.overLine = h;
            var block = h && headlineEvent(h, 'OnOver');
            if (block) interp.run(block);
        });
        root.addEventListener('pagehide', function () { self.moving(false); });
        // Back from the browser's page cache: running again.
        root.addEventListener('pageshow', function (e) {
            if (e.persisted) self.moving(self.player.running());
        });
    };

    Behaviour.prototype.headlineAt = function (node) {
        var lines = this.player.lines || [];
        for (; node && node !== this.player.box; node = node.parentNode) {
            for (var i = 0; i < lines.length; ++i) {
                if (lines[i].el === node) return lines[i].h;
            }
        }
        return null;
    };

    function headlineEvent(h, name) {
        for (var i = 0; i < (h.events || []).length; ++i) {
            if (h.events[i].name.toLowerCase() === name.toLowerCase()) return h.events[i].actions;
        }
        return null;
    }

    // Called for each line as it is drawn with the number of characters a typed style shows
    // (-1 when it shows the whole line); OnType runs once for every character that appeared.
    Behaviour.prototype.typed = function (l, chars) {
        if (chars < 0 || l.h.type !== 0) {
            l.typedSeen = 0;
            return;
        }
        var shown = Math.min(chars, l.text.length), count = shown - (l.typedSeen || 0);
        l.typedSeen = shown;
        if (count > 0 && this.interp.hasEvent('OnType')) {
            for (var i = 0; i < count; ++i) this.interp.fire('OnType');
        }
    };

    // The interpreter's host.
    Behaviour.prototype.expandText = function (text) {
        return hasDynamicText(text) ? expandText(text, this.player.clock.date(),
            this.player.model.names) : text;
    };

    Behaviour.prototype.pause = function (ms) {
        this.player.hold(ms);
    };

    // Opens an address as a headline link would: the same safety rules, the same targets.
    Behaviour.prototype.navigate = function (url, target) {
        var safe = safeUrl(this.interp.expand(url));
        if (!safe) {
            this.interp.warnOnce('url:' + url, 'the address "' + url + '" is not opened: only ' +
                'http, https, mailto and relative addresses are');
            return;
        }
        var a = document.createElement('a');
        a.href = safe;
        if (target && target !== '_self') a.target = target;
        if (target === '_blank') a.rel = 'noopener noreferrer';
        a.click();
    };

    Behaviour.prototype.console = function (text) {
        if (root.console) root.console.log(text);
    };

    // The status line of the old browsers, which today's no longer show: a strip of the ticker's
    // own for a few seconds, announced politely to screen readers. A mouse-move block may set it
    // on every move, so it touches the page only when the text changes and keeps one timer.
    Behaviour.prototype.status = function (text) {
        var clk = this.player.clock, self = this;
        if (!this.statusBox) {
            var s = document.createElement('div');
            s.className = 'tickora-status';
            s.setAttribute('role', 'status');
            s.setAttribute('aria-live', 'polite');
            s.hidden = true;
            this.statusText = s.appendChild(document.createTextNode(''));
            this.statusBox = s;
        }
        var box = this.statusBox;
        if (box.parentNode !== this.player.box) {
            // Inside the border and frame, along the bottom edge.
            box.style.left = box.style.right = box.style.bottom = (this.player.inset || 0) + 'px';
            this.player.box.appendChild(box);
        }
        if (this.statusText.data !== text) this.statusText.data = text;
        if (box.hidden !== (text === '')) box.hidden = text === '';
        this.statusUntil = clk.now() + STATUS_MS;
        if (this.statusTimer !== null) return;
        var expire = function () {
            var left = self.statusUntil - clk.now();
            if (left > 0) {
                self.statusTimer = clk.timeout(expire, left);
                return;
            }
            self.statusTimer = null;
            self.statusText.data = '';
            box.hidden = true;
        };
        this.statusTimer = clk.timeout(expire, STATUS_MS);
    };

    Behaviour.prototype.cursor = function (css) {
        if (this.cursorSet !== css) this.player.box.style.cursor = this.cursorSet = css;
    };

    Behaviour.prototype.audio = function (mode, which) {
        var url;
        if (typeof which === 'number') {
            var name = this.player.model.audio[which];
            if (!name) {
                this.interp.warnOnce('audio:' + which, 'there is no sound number ' + which +
                    ' in the Audio list');
                return;
            }
            url = resolveUrl(name);
        } else {
            url = resolveUrl(this.interp.expand(which));
        }
        pageAudio().request(this.player, url, Number(mode));
    };

    // The project author's own JavaScript (their page, their code), with the player at hand as
    // `this` and `ticker`, and the player's global as `Tickora`.
    Behaviour.prototype.javascript = function (code) {
        var fn;
        try {
            fn = new root.Function('Tickora', 'ticker', code);
        } catch (e) {
            this.interp.warnOnce('jsc:' + code, 'the JavaScript action cannot run: ' + e.message);
            return;
        }
        try {
            fn.call(this.player, api, this.player);
        } catch (e) {
            this.interp.warnOnce('js:' + code,
                'the JavaScript action failed: ' + (e && e.message || e));
        }
    };

    // An external applet script runs in the ticker of this page whose name it gives.
    Behaviour.prototype.external = function (target, code) {
        var other = findPlayer(target);
        if (!other || !other.behaviour) {
            this.interp.warnOnce('ext:' + target, 'no ticker named "' + target +
                '" on this page for its script');
            return;
        }
        var model = parse(code, this.player.model.tokens);
        if (model.skipped.length)
            this.warn(skippedText(model.skipped) + ', in the script for "' + target + '"');
        other.behaviour.interp.run(model.statements);
    };

    // One warning for a script's unreadable statements, naming each of the first few.
    function skippedText(list) {
        var named = list.slice(0, 5).map(function (s) {
            return '"' + s.text + '" (' + s.why + ')';
        }).join(', ');
        return 'skipped ' + list.length + ' statement(s) it could not read: ' + named +
            (list.length > 5 ? ' and ' + (list.length - 5) + ' more' : '');
    }

    function findPlayer(name) {
        var exact = api.get(name);
        if (exact) return exact;
        var lower = String(name).toLowerCase();
        for (var i = 0; i < api.players.length; ++i) {
            if (String(api.players[i].name).toLowerCase() === lower) return api.players[i];
        }
        return null;
    }

    // Reads the input file; what is shown stays when the read fails or the file is damaged.
    Behaviour.prototype.read = function (file, reset) {
        if (this.reading) {
            this.readAgain = { file: file, reset: reset };
            return;
        }
        var self = this, clk = this.player.clock;
        var url = resolveUrl(this.interp.expand(file));
        this.reading = true;
        var timer = null;
        var timeout = new Promise(function (resolve, reject) {
            timer = clk.timeout(function () {
                reject(new Error('no answer within ' + READ_TIMEOUT_MS / 1000 + ' s'));
            }, READ_TIMEOUT_MS);
        });
        var fetched = pageEnv().fetch(url, { cache: 'no-cache' }).then(function (response) {
            if (!response.ok) throw new Error('the server answered ' + response.status);
            var size = Number(response.headers.get('Content-Length'));
            if (size > INPUT_MAX_BYTES) throw new Error('it is larger than 8 MB');
            return response.arrayBuffer();
        }).then(function (data) {
            if (data.byteLength > INPUT_MAX_BYTES) throw new Error('it is larger than 8 MB');
            var parsed = readInputFile(decodeText(new Uint8Array(data)));
            if (parsed.error) throw new Error('it is damaged: ' + parsed.error);
            return parsed.params;
        });
        var finish = function () {
            clk.clearTimeout(timer);
            self.reading = false;
            if (self.firstRead) self.firstRead();
            var again = self.readAgain;
            self.readAgain = null;
            if (again) self.read(again.file, again.reset);
        };
        this.lastRead = Promise.race([fetched, timeout]).then(function (params) {
            try {
                self.player.reload(params, reset);
            } catch (e) {
                self.warn('could not show the input file ' + url + ': ' + e.message);
            }
            finish();
        }, function (e) {
            self.warn('could not read the input file ' + url + ' (' + (e && e.message || e) +
                '); what is shown stays and the next read tries again');
            finish();
        });
        return this.lastRead;
    };

    // For the page's own code: fire an event by name, read and set variables.
    Player.prototype.fire = function (name) {
        return this.behaviour.interp.fire(name);
    };

    Player.prototype.variable = function (name) {
        var interp = this.behaviour.interp;
        return interp.isSet(name) ? interp.get(name) : undefined;
    };

    Player.prototype.setVariable = function (name, value) {
        this.behaviour.interp.set(name, value);
    };

    // Pause: the motion holds for that long.
    Player.prototype.hold = function (ms) {
        this.holdUntil = Math.max(this.holdUntil || 0, this.clock.now() + ms);
    };

    // Replaces (reset) or extends the content with what an input file carries, in one step so
    // that no frame shows an empty ticker.
    Player.prototype.reload = function (params, reset) {
        var fresh = readModel(params, { width: this.model.width, height: this.model.height });
        if (fresh.skipped.length)
            this.behaviour.warn(skippedText(fresh.skipped) + ', in the input file');
        var m = this.model, b = this.behaviour;
        if (reset) {
            m.project = fresh.project;
            m.names = fresh.names;
            m.headlines = fresh.headlines;
            b.interp.clearEvents();
            b.learn({ events: b.baseEvents, statements: [] }, false);
        } else {
            fresh.statements.forEach(function (st) {
                var key = st.kind === 'set' && PROJECT_NAMES[st.name.toLowerCase()];
                if (key) m.project[key] = fresh.project[key];
            });
            m.headlines = m.headlines.concat(fresh.headlines);
        }
        m.images = fresh.images;
        m.audio = fresh.audio;
        m.tokens = fresh.tokens;
        b.learn(fresh, true);
        this.p = m.project;
        // A new box built from the model; its parts move into the box the page already holds,
        // which keeps the listeners, the observers and the pointer and focus state.
        var old = this.box, paused = this.userPaused;
        this.build();
        var built = this.box;
        old.className = built.className;
        old.style.cssText = built.style.cssText;
        old.setAttribute('aria-label', built.getAttribute('aria-label'));
        while (old.firstChild) old.removeChild(old.firstChild);
        while (built.firstChild) old.appendChild(built.firstChild);
        built.parentNode.removeChild(built);
        this.box = old;
        if (b.statusBox) {
            b.statusBox.style.left = b.statusBox.style.right = b.statusBox.style.bottom =
                this.inset + 'px';
            old.appendChild(b.statusBox);
        }
        if (paused) this.pause();
        if (reset) this.style = null;
        this.refill();
        this.keepCurrent();
        this.schedule();
    };

    // The player keeps dynamic text and the refresh rate current for what the page itself held;
    // content read later may bring them where the page had none.
    Player.prototype.keepCurrent = function () {
        var self = this, clk = this.clock, b = this.behaviour;
        var dynamic = this.model.headlines.some(function (h) { return hasDynamicText(h.text); });
        if (dynamic && !b.pageDynamic && !b.dynamicLoop) {
            b.dynamicLoop = true;
            var second = function () {
                if (self.running() || self.paused())
                    self.refreshDynamic();
                clk.timeout(second, 1000 - clk.date().getMilliseconds());
            };
            clk.timeout(second, 1000 - clk.date().getMilliseconds());
        }
        if (this.p.refresh > 0 && !b.pageRefresh && !b.refreshLoop) {
            b.refreshLoop = true;
            var refresh = function () {
                if (self.p.refresh > 0)
                    self.stale = true;
                clk.timeout(refresh, Math.max(self.p.refresh, 1000));
            };
            clk.timeout(refresh, Math.max(this.p.refresh, 1000));
        }
    };

    function start(applet, options) {
        if (!applet || applet.getAttribute('data-tickora') || !isTickoraApplet(applet))
            return null;
        var player = new Player(applet, options);
        api.players.push(player);
        return player;
    }

    function scan() {
        injectStyle();
        var applets = document.getElementsByTagName('applet');
        var found = [];
        for (var i = 0; i < applets.length; ++i)
            found.push(applets[i]);
        return found.map(function (a) {
            try {
                return start(a);
            } catch (e) {
                if (root.console)
                    root.console.warn('Tickora: this ticker could not start: ' + e.message);
                return null;
            }
        }).filter(Boolean);
    }

    api.start = function (applet, options) {
        injectStyle();
        return start(applet, options);
    };
    api.scan = scan;
    api.get = function (name) {
        for (var i = 0; i < api.players.length; ++i) {
            if (api.players[i].name === name)
                return api.players[i];
        }
        return null;
    };
    api.safeUrl = safeUrl;
    // The model of an applet element without starting a ticker for it.
    api.readApplet = function (applet) {
        return readModel(appletParams(applet), {
            width: parseInt(applet.getAttribute('width'), 10) || 250,
            height: parseInt(applet.getAttribute('height'), 10) || 150 },
        applet.ownerDocument === document ? pageRepair() : null);
    };
    root.Tickora = api;
    scan();
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', scan);
})(typeof window !== 'undefined' ? window : globalThis);
