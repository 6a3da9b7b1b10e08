/*
 * Declares LowValue and includes nothing, so it pulls in no other header.
 */
#pragma once
int LowValue();
