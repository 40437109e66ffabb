#pragma once
// The texture table of the effect textures: every file the main window can load into
// the core's texture slots, with its id, size, kind and stored depth.

#include <QString>
#include <QVector>

// The texture families by the prefix of their file names, in loading order.
enum ETextureFamily { eTexture2D, eTextureCD0, eTextureCD2, eTextureAN, eTextureNAT, eTextureLI, eTextureGrain,
                      eTEXTURE_FAMILIES };

// One file of the texture table.
struct STextureFile
{
    ETextureFamily family;
    QString name;   // file name with extension, no folder
    int id;         // texture slot
    int width;
    int height;
    int type;       // 0..3, read by the texture preview
    bool eightBit;  // held at 3 bytes per texel after loading
};

// Every file of the texture table in loading order: the families 2d, cd0, cd2, an,
// nat, li, grain, and the files of a family in table order (473 loads).
const QVector<STextureFile>& TextureFiles();
