// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Starts a program of the web build under node: Qt links it as a module whose
// factory the page calls; here the factory gets the program's arguments, and
// the program's exit status becomes node's.
'use strict';
const path = require('path');

const [program, ...args] = process.argv.slice(2);
const file = path.resolve(program);
const createInstance = require(file);
createInstance({
    arguments: args,
    locateFile: (name) => path.join(path.dirname(file), name),
    quit: (status) => process.exit(status),
}).catch((error) => {
    console.error(error);
    process.exit(1);
});
