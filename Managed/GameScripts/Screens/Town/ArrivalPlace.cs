// Where a figure arriving in the town stands: on the entry's row, at the place nearest the entry
// (trying each step to the right, then to the left) that no other figure stands near along the
// ground, inside the walkable strip; the entry itself when none is free.
using System.Collections.Generic;

namespace GameScripts.Screens.Town
{
    public static class ArrivalPlace
    {
        // Figures closer than this along the ground hide one another.
        public const float FigureSpacing = 70f;
        public const float Step = 30f;

        public static bool IsClear(float x, List<float> taken)
        {
            foreach (float other in taken)
                if (System.Math.Abs(x - other) < FigureSpacing)
                    return false;
            return true;
        }

        public static float FreeX(float entryX, float left, float right, List<float> taken)
        {
            int steps = (int)((right - left) / Step) + 1;
            for (int k = 0; k <= steps; k++)
                for (int side = 1; side >= -1; side -= 2)
                {
                    float x = entryX + side * k * Step;
                    if (x >= left && x <= right && IsClear(x, taken))
                        return x;
                }
            return entryX;
        }
    }
}
