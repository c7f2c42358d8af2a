#pragma once

// The width of a grid's row labels' column (its one fixed column). The data columns keep their
// width; where the client area (less a vertical scroll bar, when one shows) is narrower than
// all the columns, the labels' column gives up what they lack, but keeps what its widest label
// needs. `columnsWidth` counts every column with its grid line.
int LabelColumnWidth(int columnWidth, int columnsWidth, int clientWidth, int widestLabel);
