// keywords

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

export { KEYWORDS, VERBS, ITEMS, EVENT_WORDS, groupByToken, PROJECT_DEFAULTS, PROJECT_NAMES, DAY_NAMES, MONTH_NAMES };
