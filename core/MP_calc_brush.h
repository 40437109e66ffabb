#pragma once
// The weight-map brush: strokes into the signed 16-bit manual weight maps of the
// exposures (paint, flatten, smooth) and the small picture of the brush cursor.
// A map holds one value per pixel, row after row, 0 neutral, kept within
// -32767..32767. Positions and radius are in pixels of the map being painted.
//
// Ten brush shapes (0 disc, 1 soft square, 2 hard square, 3 diamond, 4/5 horizontal
// and vertical bars, 6/7 triangles up and down, 8/9 thin bars); other type values
// touch nothing. The MP_UI_* forms follow the core's current brush type; the
// MP_Brush*Type forms take the type as an argument, so that work running on job
// threads (the de-ghosting) never has to change the user's process-wide setting.
// None of them takes a lock: one map is painted by one thread at a time.

// Adds a stroke of strength (limited to -1..1) centred on (x, y).
void MP_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius, float strength);
void MP_BrushPaintType(int type, int width, int height, short* map, float x, float y, float radius,
                       float strength);
// Sets the map to 0 inside the brush shape.
void MP_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius);
void MP_BrushFlatType(int type, int width, int height, short* map, float x, float y, float radius);
// Blends the map inside the shape towards its box-blurred self (half-width 35);
// without memory for its window the map stays as it is.
void MP_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius);
void MP_BrushSmoothType(int type, int width, int height, short* map, float x, float y, float radius);

// The cursor picture: MP_Brush_buffer (declared with the alignment settings), width x
// height ARGB32 pixels of the current brush type in the given colour (0..255 each) and
// opacity. Redrawn only when a parameter changed. 0, or -1 without memory (the buffer
// then stays empty).
int MP_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue, float opacity);

// The parameters the cursor picture was last drawn for.
extern int MP_Brush_type;
extern int MP_Brush_sx;
extern int MP_Brush_sy;
extern int MP_Brush_red;
extern int MP_Brush_grn;
extern int MP_Brush_blu;
extern float MP_Brush_opacity;
