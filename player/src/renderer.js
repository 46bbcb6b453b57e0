// renderer
import { PROJECT_NAMES } from './keywords.js';
import { root } from './env.js';
import { repairUtf8 } from './parameters.js';
import { readModel } from './parser.js';
import { chooseHeadlines, msToMidnight, pad, hasDynamicText, expandText } from './schedule.js';
import { MODE, arrange } from './layout.js';
import { createStyle, calmParams } from './styles.js';
import { api } from './api.js';
import { Behaviour, skippedText } from './behaviour.js';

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

// A ticker's own view of a clock: what it has asked for, it can call off at once (destroy).
/**
 * @param {import('./types.js').Clock} base
 * @returns {import('./types.js').Clock & {release: function(): void}}
 */
function trackedClock(base) {
    var timers = new Set(), frames = new Set(), dead = false;
    return {
        now: function () { return base.now(); },
        date: function () { return base.date(); },
        frame: function (cb) {
            if (dead) return null;
            var id = base.frame(function (t) { frames.delete(id); cb(t); });
            frames.add(id);
            return id;
        },
        cancel: function (id) { frames.delete(id); base.cancel(id); },
        timeout: function (cb, ms) {
            if (dead) return null;
            var id = base.timeout(function () { timers.delete(id); cb(); }, ms);
            timers.add(id);
            return id;
        },
        clearTimeout: function (id) { timers.delete(id); base.clearTimeout(id); },
        release: function () {
            dead = true;
            timers.forEach(function (id) { base.clearTimeout(id); });
            frames.forEach(function (id) { base.cancel(id); });
            timers.clear();
            frames.clear();
        }
    };
}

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
    '.tickora-link{display:block;color:inherit;text-decoration:none;cursor:pointer}',
    '.tickora-link:focus-visible{outline:2px solid currentColor;outline-offset:-2px}',
    '.tickora-hl .tickora-link:hover,.tickora-hl .tickora-link:focus-visible' +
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
    '.tickora-pause[aria-pressed=true]{background:#fff;color:#000;opacity:1}',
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
    // Control characters and spaces are what a browser drops before reading the scheme.
    // eslint-disable-next-line no-control-regex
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
    this.clock = trackedClock(options.clock || clock);
    this.destroyed = false;
    this.styleCalm = false;
    /** @type {Array<function(): void>} what destroy() calls to let go of the page */
    this.releasers = [];
    var width = parseInt(applet.getAttribute('width'), 10) || 250;
    var height = parseInt(applet.getAttribute('height'), 10) || 150;
    this.model = readModel(appletParams(applet), { width: width, height: height },
        pageRepair());
    if (this.model.skipped.length && root.console)
        root.console.warn('Tickora: ' + skippedText(this.model.skipped, this.model.skippedCount));
    this.name = this.model.name;
    this.p = this.model.project;
    this.userPaused = false;
    this.hover = false;
    this.focus = false;
    this.visible = true;
    this.onScreen = true;
    this.raf = null;
    this.last = null;
    // Set by build() and what follows it.
    /** @type {any} */
    this.box;
    /** @type {any} */
    this.calm;
    /** @type {any} */
    this.calmHold;
    /** @type {any} */
    this.content;
    /** @type {any} */
    this.fromBottom;
    /** @type {any} */
    this.ghostBase;
    /** @type {any} */
    this.ghosts;
    /** @type {any} */
    this.holdUntil;
    /** @type {any} */
    this.idlePending;
    /** @type {any} */
    this.inset;
    /** @type {any} */
    this.lengths;
    /** @type {any} */
    this.lines;
    /** @type {any} */
    this.measured;
    /** @type {any} */
    this.pauseButton;
    /** @type {any} */
    this.shown;
    /** @type {any} */
    this.sizes;
    /** @type {any} */
    this.stale;
    /** @type {any} */
    this.style;
    /** @type {any} */
    this.viewHeight;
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
                btn.setAttribute('aria-label', String(b[3]));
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
    // A headline with a link is a list item holding the link, which its text (or its image's
    // text) names; the status text is the link's description.
    element: function (h) {
        var url = h.url ? safeUrl(h.url) : null, el = document.createElement('div');
        /** @type {HTMLElement} */
        var inner = el;
        if (url) {
            var a = document.createElement('a');
            a.className = 'tickora-link';
            a.href = url;
            var target = h.target || '_self';
            if (target !== '_self')
                a.target = target;
            if (target === '_blank')
                a.rel = 'noopener noreferrer';
            if (h.status)
                a.title = h.status;
            el.appendChild(a);
            inner = a;
        } else if (h.status) {
            el.title = h.status;
        }
        el.className = 'tickora-line';
        el.setAttribute('role', 'listitem');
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
            inner.appendChild(img);
        } else if (h.type === 2) {
            var rule = document.createElement('div');
            rule.className = 'tickora-rule';
            rule.style.background = css(h.color);
            rule.setAttribute('role', 'separator');
            inner.appendChild(rule);
        } else {
            inner.textContent = this.text(h);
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
        l.textEl = el.firstElementChild && el.firstElementChild.tagName === 'A' ?
            el.firstElementChild : el;
        var img = el.querySelector('img');
        if (img && !img.complete)
            img.addEventListener('load', function () { if (!self.destroyed) self.measure(); });
        this.content.appendChild(el);
        l.el = el;
    },
    // Lays out and measures the lines up to `end` that are not measured yet.
    measureUpTo: function (end) {
        end = Math.min(end, this.lines.length);
        var k, fresh = this.lines.slice(this.measured, end);
        for (k = 0; k < fresh.length; ++k) {
            this.materialize(fresh[k]);
            if (this.lengths && this.lengths.length === this.lines.length && fresh[k].h.type === 0)
                this.lengths[fresh[k].index] = Array.from(fresh[k].text).length;
        }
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
        // The first frame waits only for the lines that fill the view.
        while (first < lines.length && used <= this.viewHeight) {
            if (first >= this.measured)
                this.measureUpTo(Math.min(lines.length, first + 10));
            used += lines[first].height;
            ++first;
        }
        // Characters per line, for the typed styles; a line not made yet counts its text's
        // code units until it is (measureUpTo).
        var lengths = this.lines.map(function (l) {
            return l.h.type !== 0 ? 1 : l.el ? Array.from(l.text).length : l.h.text.length;
        });
        this.lengths = lengths;
        if (this.style && this.styleCalm === !!this.calm) {
            // Sizes changed after the start (an image, a web font): the motion goes on from
            // where it is, with the line at the top kept in its place.
            this.style.relayout(this.layoutNow(), lengths);
            this.draw(true);
            this.measureLater();
            return;
        }
        this.styleCalm = !!this.calm;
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
            if (self.destroyed) return;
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
        var el = l.textEl || l.el;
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
                this.raf = this.clock.frame(function (t) { self.tick(); });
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
        (l.textEl || l.el).textContent = text;
        (l.textEl || l.el).removeAttribute('aria-label');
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
        this.on(document, 'visibilitychange', function () {
            self.visible = document.visibilityState !== 'hidden';
            self.schedule();
        });
        if (root.IntersectionObserver) {
            var seen = new root.IntersectionObserver(function (entries) {
                self.onScreen = entries[entries.length - 1].isIntersecting;
                self.schedule();
            });
            seen.observe(box);
            this.releasers.push(function () { seen.disconnect(); });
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
            this.releasers.push(function () { sizes.disconnect(); });
        }
        if (document.fonts && document.fonts.ready)
            document.fonts.ready.then(function () { if (!self.destroyed) self.measure(); });
        if (root.matchMedia) {
            var mq = root.matchMedia('(prefers-reduced-motion: reduce)');
            var apply = function () {
                self.calm = mq.matches;
                self.measure();
            };
            if (mq.addEventListener)
                this.on(mq, 'change', apply);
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
        this.pauseButton.setAttribute('aria-pressed', 'true');
        this.schedule();
    },
    play: function () {
        this.userPaused = false;
        this.pauseButton.setAttribute('aria-pressed', 'false');
        this.schedule();
    },
    // Listens to something outside the ticker's own box, until destroy().
    on: function (target, type, fn, options) {
        target.addEventListener(type, fn, options);
        this.releasers.push(function () { target.removeEventListener(type, fn, options); });
    },
    // Stops the ticker for good and lets go of the page: its timers, frames, listeners and
    // observers. Its box leaves the page and the applet element is as it was before.
    destroy: function () {
        if (this.destroyed) return;
        this.destroyed = true;
        this.clock.release();
        this.releasers.forEach(function (f) { f(); });
        this.releasers = [];
        this.raf = null;
        if (this.box && this.box.parentNode) this.box.parentNode.removeChild(this.box);
        if (this.applet) {
            this.applet.style.display = '';
            this.applet.removeAttribute('data-tickora');
        }
        var k = api.players.indexOf(this);
        if (k >= 0) api.players.splice(k, 1);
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
    if (this.destroyed) return;
    var fresh = readModel(params, { width: this.model.width, height: this.model.height });
    if (fresh.skipped.length)
        this.behaviour.warn(skippedText(fresh.skipped, fresh.skippedCount) + ', in the input file');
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
    var old = this.box, paused = this.userPaused, pause = this.pauseButton;
    this.build();
    var built = this.box;
    old.className = built.className;
    old.style.cssText = built.style.cssText;
    old.setAttribute('aria-label', built.getAttribute('aria-label'));
    // The pause control stays the same element, never taken out, so a visitor's focus (and a
    // key press under way) stays on it; the new parts go around it in their order.
    pause.style.cssText = this.pauseButton.style.cssText;
    for (var c = old.firstChild; c;) {
        var next = c.nextSibling;
        if (c !== pause) old.removeChild(c);
        c = next;
    }
    var before = true;
    while (built.firstChild) {
        var part = built.firstChild;
        if (part === this.pauseButton) {
            built.removeChild(part);
            before = false;
        } else if (before) {
            old.insertBefore(part, pause);
        } else {
            old.appendChild(part);
        }
    }
    this.pauseButton = pause;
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

export { clock, css, mix, STYLE_SHEET, injectStyle, pageRepair, isTickoraApplet, appletParams, safeUrl, fontFamily, svgArrow, imagePlacement, Player };
