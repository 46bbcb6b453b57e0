/* Tickora.js: the headline ticker for today's browsers.
 *
 * Finds every <APPLET CODE="Tickora..."> that Tickora writes into a page, reads its PARAM
 * elements (the script in the applet's statement language, the images, audio and keyword
 * tokens) and draws the ticker in the applet's place. One classic script once bundled, with one
 * global, `Tickora`; no dependencies.
 *
 * Inside, one module each: parameters -> script text; parser -> model; schedule; layout; styles
 * (one state machine per display style, driven by elapsed time); the interpreter (events,
 * actions, variables, timers), the input file and audio; renderer (one DOM box per ticker); the
 * behaviour that joins a ticker to its interpreter. This module is the bundle's entry.
 */
import { root, hasDom } from './env.js';
import { readModel } from './parser.js';
import { api } from './api.js';
import { injectStyle, pageRepair, isTickoraApplet, appletParams, safeUrl, Player } from './renderer.js';

function start(applet, options) {
    if (!applet || applet.getAttribute('data-tickora') || !isTickoraApplet(applet))
        return null;
    var player = new Player(applet, options);
    api.players.push(player);
    watchRemovals();
    return player;
}

// A ticker whose box or applet element leaves the document is stopped and let go of
// (destroy()): one observer for the whole page, looking only when elements were removed.
var removals = null;
function watchRemovals() {
    if (removals || !root.MutationObserver)
        return;
    removals = new root.MutationObserver(function (records) {
        if (!records.some(function (r) { return r.removedNodes.length > 0; }))
            return;
        api.players.slice().forEach(function (player) {
            if (!player.box.isConnected || !player.applet.isConnected)
                player.destroy();
        });
    });
    removals.observe(document, { childList: true, subtree: true });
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
// Stops a ticker (a player, or the name of one) and lets go of it.
api.destroy = function (which) {
    var player = typeof which === 'string' ? api.get(which) : which;
    if (player) player.destroy();
};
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
if (hasDom) {
    if (root.Tickora && root.Tickora.version) {
        // Loaded a second time: only pick up tickers that are new since.
        root.Tickora.scan();
    } else {
        root.Tickora = api;
        scan();
        if (document.readyState === 'loading')
            document.addEventListener('DOMContentLoaded', scan);
    }
}
