// styles
import { MODE } from './layout.js';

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
        // The line at the top (or arriving there) keeps its place, so nothing jumps.
        var keep = this.layout.lines.length ? this.current() : -1;
        var top = keep >= 0 ? this.topOf(keep) : 0;
        var lines = layout.lines, maxH = 0;
        lines.forEach(function (l) { maxH = Math.max(maxH, l.h); });
        this.layout = layout;
        this.L = Math.max(layout.total + this.p.blockSpacing, this.view + maxH, 1);
        this.stops = lines.map(function (l, i) {
            return { u: (this.view + l.y) % this.L, line: i };
        }, this).sort(function (a, b) { return a.u - b.u; });
        if (keep >= 0 && keep < lines.length && !this.fresh)
            this.u = ((this.view + lines[keep].y - top) % this.L + this.L) % this.L;
        else
            this.u %= this.L;
    },
    pauseOf: function (i) {
        return this.layout.lines[i].block ? this.p.blockPause : this.p.linePause;
    },
    inView: function (i) {
        var t = this.topOf(i);
        return t < this.view && t > -this.layout.lines[i].h;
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
        var tops = null, k;
        if (this.u + px >= this.L) {
            tops = [];
            for (k = 0; k < this.layout.lines.length; ++k)
                tops[k] = this.topOf(k);
        }
        this.u += px;
        this.travelled += px;
        if (tops) {
            this.u -= this.L;
            this.cycle++;
            this.fresh = false;
            // Lines still in view go on up as they were, typed already; the others type again
            // when they next come in (a line leaving at the top may be the one coming in at
            // the bottom: its new place tells which).
            var kept = [];
            for (k = 0; k < this.layout.lines.length; ++k) {
                if (this.entered[k] !== undefined && this.inView(k) &&
                    Math.abs(this.topOf(k) - (tops[k] - px)) < 0.5)
                    kept[k] = this.entered[k];
            }
            this.entered = kept;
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
var MIN_PAGE_MS = 500;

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
    /** @type {any} */
    this.inTime;
    /** @type {any} */
    this.layout;
    /** @type {any} */
    this.lengths;
    /** @type {any} */
    this.outTime;
    /** @type {any} */
    this.pages;
    /** @type {any} */
    this.typeAt;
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
    // A page shows for at least MIN_PAGE_MS, whatever its fade, typing and pause (all 0 are
    // values the designer allows).
    duration: function () {
        return Math.max(this.inTime + this.hold + this.outTime, MIN_PAGE_MS);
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
            var end = this.duration();
            if (t < this.inTime)
                o = t / this.inTime;
            else if (this.outTime > 0 && t > end - this.outTime)
                o = Math.max(0, (end - t) / this.outTime);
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

/**
 * @param {number} mode one of MODE
 * @param {import('./types.js').Layout} layout
 * @param {number} view the view's height
 * @param {import('./types.js').Project} p
 * @param {number[]} [lengths] characters per line (typed styles)
 * @param {boolean} [fromBottom] the first line enters at the bottom
 * @returns {ScrollStyle|PageStyle}
 */
function createStyle(mode, layout, view, p, lengths, fromBottom) {
    if (mode === MODE.FADE_PAGE || mode === MODE.TYPED_PAGE || mode === MODE.FADE_SINGLE ||
        mode === MODE.TYPED_SINGLE)
        return new PageStyle(layout, view, p, mode, lengths);
    return new ScrollStyle(layout, view, p, (mode >= 0 && mode <= 9) ? mode : MODE.SMOOTH,
        fromBottom);
}

// Reduced motion: one block at a time, a short cross-fade, the visitor steps.
/**
 * @param {import('./types.js').Project} p
 * @returns {import('./types.js').Project}
 */
function calmParams(p) {
    /** @type {import('./types.js').Project} */
    var q = {};
    Object.keys(p).forEach(function (k) { q[k] = p[k]; });
    q.fadeRate = Math.min(p.fadeRate, 150);
    q.blockPause = Math.max(p.pagePause, p.blockPause, 2000);
    return q;
}

export { ScrollStyle, PageStyle, createStyle, calmParams };
