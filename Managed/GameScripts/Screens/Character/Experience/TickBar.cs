// Ten tick marks at equal steps along a bar whose length is the product of two objects' horizontal
// scales: tick k sits at k tenths of the length.
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public class TickBar : MonoBehaviour
    {
        public const int TickCount = 10;
        public const float TickHeight = 6.0f;

        public GameObject scaleA;
        public GameObject scaleB;
        public GameObject tick1, tick2, tick3, tick4, tick5, tick6, tick7, tick8, tick9, tick10;

        public GameObject[] Ticks { get { return new[] { tick1, tick2, tick3, tick4, tick5, tick6, tick7, tick8, tick9, tick10 }; } }

        void Start() { Layout(); }

        public void Layout()
        {
            if (scaleA == null || scaleB == null)
                return;
            float total = scaleA.transform.LocalScaleGetter().x * scaleB.transform.LocalScaleGetter().x;
            float step = total / TickCount;
            GameObject[] ticks = Ticks;
            for (int k = 1; k <= TickCount; k++)
                if (ticks[k - 1] != null)
                    ticks[k - 1].transform.LocalPositionSetter(new Vector3(step * k, TickHeight, 0.0f));
        }
    }
}
