#pragma once
// The resident memory of this process, as the system counts it.

// Resident now, in KiB.
double residentKib();
// The most it was resident at any time so far, in KiB.
double peakResidentKib();
