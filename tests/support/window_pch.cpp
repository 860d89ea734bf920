// Nothing of its own: the target that precompiles GoogleTest under the
// desktop window's flags, for the test binaries over the window.
