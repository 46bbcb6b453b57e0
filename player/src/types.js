// The shapes the player's modules pass between them, for TypeScript's check over the JSDoc
// (tsc --checkJs). Nothing here runs.

/**
 * The project's settings, by the names of the Set statements (PROJECT_DEFAULTS in keywords.js).
 * @typedef {Record<string, number>} Project
 */

/**
 * One action or statement as the parser reads it; which fields it has depends on `kind`
 * ("set", "event", "action", "headline", "update") and, for actions, on `verb`.
 * @typedef {object} Statement
 * @property {string} kind
 * @property {string} [verb]
 * @property {string} [name]
 * @property {string} [text]
 * @property {string} [value]
 * @property {string} [url]
 * @property {string} [target]
 * @property {string} [file]
 * @property {boolean} [standard]
 * @property {Statement[]} [actions]
 * @property {number} [at]
 */

/**
 * An event block: its name and its actions.
 * @typedef {{name: string, actions: Statement[], standard?: boolean}} EventBlock
 */

/**
 * A headline statement read into its items, with the link and status its OnClicked
 * and OnOver blocks give it.
 * @typedef {object} Headline
 * @property {'headline'} kind
 * @property {number} type 0 text, 1 image, 2 line
 * @property {number} align
 * @property {number} color the designer's colour word: red in the low byte
 * @property {number} block 1 when the headline starts a block
 * @property {number} image
 * @property {string} text
 * @property {string} font
 * @property {number} fontSize
 * @property {number} fontStyle bit 0 bold, bit 1 italic
 * @property {string} expires
 * @property {string} commences
 * @property {number} days bit 0 Sunday ... bit 6 Saturday
 * @property {EventBlock[]} events
 * @property {string} url
 * @property {string} target
 * @property {string} status
 */

/**
 * What a statement that could not be read left behind: where, its first characters, and why.
 * @typedef {{at: number, text: string, why: string}} Skipped
 */

/**
 * The model of a script: settings, configured names, headlines, events, all statements.
 * @typedef {object} Model
 * @property {Project} project
 * @property {{days: string[], months: string[], meridiems: string[]}} names
 * @property {Headline[]} headlines
 * @property {EventBlock[]} events
 * @property {Statement[]} statements
 * @property {Skipped[]} skipped the first thousand
 * @property {number} skippedCount how many statements could not be read in all
 * @property {string} [name]
 * @property {string[]} [images]
 * @property {string[]} [audio]
 * @property {Record<string, number>} [tokens]
 * @property {number} [width]
 * @property {number} [height]
 */

/**
 * What the parameters carry (readParams).
 * @typedef {object} Params
 * @property {string} name
 * @property {string} genVersion
 * @property {string} script
 * @property {string[]} images
 * @property {string[]} audio
 * @property {Record<string, number>} tokens
 */

/**
 * One cycle's vertical arrangement (arrange).
 * @typedef {{lines: {y: number, h: number, block: boolean}[], total: number}} Layout
 */

/**
 * A line as a display style places it in a frame.
 * @typedef {{line: number, y: number, opacity: number, chars: number}} Placed
 */

/**
 * A time source and frame scheduler (window.TickoraClock may stand in for the browser's).
 * @typedef {object} Clock
 * @property {function(): number} now
 * @property {function(): Date} date
 * @property {function(function(number): void): any} frame
 * @property {function(any): void} cancel
 * @property {function(function(): void, number): any} timeout
 * @property {function(any): void} clearTimeout
 */

export {};
