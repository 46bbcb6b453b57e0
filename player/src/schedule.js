// schedule
import { DAY_NAMES, MONTH_NAMES } from './keywords.js';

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
/**
 * @param {import('./types.js').Headline} h
 * @param {Date} date
 * @returns {boolean}
 */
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
/**
 * @param {import('./types.js').Headline[]} headlines
 * @param {Date} date
 * @param {number} count 0 for all that are eligible
 * @param {function(): number} [random]
 * @returns {import('./types.js').Headline[]}
 */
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

export { dayNumber, localDayNumber, eligible, chooseHeadlines, msToMidnight, pad, formatDate, DYNAMIC, hasDynamicText, expandText };
