// The pure parts of the player, as one object: what the page's `Tickora` global starts from and
// what Node's tests read. Nothing here touches a page.
import { KEYWORDS, PROJECT_DEFAULTS } from './keywords.js';
import { joinNumbered, readParams, repairUtf8, parseInputFile } from './parameters.js';
import { unescapeText, parse, readModel } from './parser.js';
import { eligible, chooseHeadlines, msToMidnight, formatDate, expandText } from './schedule.js';
import { MODE, arrange } from './layout.js';
import { createStyle, calmParams } from './styles.js';
import { Interpreter } from './interpreter.js';
import { decodeText, readInputFile } from './inputfile.js';
import { mulawToLinear, decodeAu, AudioGate } from './audio.js';

/** @type {Record<string, any>} */
const api = {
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

export { api };
