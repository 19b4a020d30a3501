// GradeBook.java -- the marks of one class, and what a teacher asks of them

import java.util.ArrayList;
import java.util.List;

/** Keeps each pupil's name beside the marks of the term. */
public class GradeBook {
    private final List<String> pupils = new ArrayList<>();
    private final List<int[]> marks = new ArrayList<>();

    public void add(String pupil, int[] termMarks) {
        pupils.add(pupil);
        marks.add(termMarks.clone());
    }

    /**
     * The names of the pupils whose average reaches the pass mark, in the
     * order they were added.
     */
    public List<String> passed(double passMark) {
        List<String> result = new ArrayList<>();
        for (int i = 0; i < pupils.size(); i++) {
            int[] row = marks.get(i);
            if (row.length == 0) {
                continue;
            }
            int sum = 0;
            for (int mark : row) {
                sum += mark;
            }
            double average = (double) sum / row.length;
            if (average >= passMark) {
                result.add(pupils.get(i));
            }
        }
        return result;
    }

    public int size() {
        return pupils.size();
    }

    public static void main(String[] args) {
        GradeBook book = new GradeBook();
        book.add("Ada", new int[] {14, 17, 12});
        book.add("Ben", new int[] {8, 9, 11});
        System.out.println(book.passed(10.0));
    }
}
