// Slides its object to one of three local positions with a position tween and then calls the
// completion that the caller set before the slide.
using System;
using TarnuEngine;
using UIKit;

namespace GameScripts.Widgets
{
    public class PanelSlider : MonoBehaviour
    {
        public const string SlideFinishedMessage = "OnSlideFinished";

        public Vector3 firstPosition;
        public Vector3 secondPosition;
        public Vector3 thirdPosition;
        public float duration = 1.0f;
        public Action completion;
        // Called at once by the slide to the third position.
        public Action secondCallback;

        public void SlideToFirst() { SlideTo(firstPosition); }

        public void SlideToSecond() { SlideTo(secondPosition); }

        public void SlideToThird()
        {
            SlideTo(thirdPosition);
            if (secondCallback != null)
                secondCallback();
        }

        // A hidden panel is shown to slide.
        void SlideTo(Vector3 position)
        {
            GameObjectGetter().SetActive(true);
            UIPositionTransition.Begin(GameObjectGetter(), duration, position, GameObjectGetter(), SlideFinishedMessage, EasingMethod.Linear);
        }

        public void OnSlideFinished()
        {
            if (completion != null)
                completion();
        }

        public void SetShown(bool shown) { GameObjectGetter().SetActive(shown); }
    }
}
